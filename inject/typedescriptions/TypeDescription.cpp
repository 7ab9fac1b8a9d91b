/*
 * Builds the injection plan of a class from explicit calls. Each builder method turns parameter or
 * field types into mapping ids, wraps them in a point and appends it to one of two singly linked
 * chains, while the constructor point is held separately. Call order matters: points are kept in
 * the order they were added, and field and method injections are refused once
 * addPostConstructMethod has been called.
 */
#include "inject/typedescriptions/TypeDescription.h"

#include <algorithm>

#include "inject/errors/InjectorError.h"
#include "inject/typedescriptions/ConstructorInjectionPoint.h"
#include "inject/typedescriptions/MethodInjectionPoint.h"
#include "inject/typedescriptions/NoParamsConstructorInjectionPoint.h"
#include "inject/typedescriptions/PostConstructInjectionPoint.h"
#include "inject/typedescriptions/PreDestroyInjectionPoint.h"
#include "inject/typedescriptions/PropertyInjectionPoint.h"

namespace inject::typedescriptions {

TypeDescription::TypeDescription(bool useDefaultConstructor) {
  // Without this default, `ctor` stays null until setConstructor or a direct assignment fills it.
  if (useDefaultConstructor) ctor = std::make_shared<NoParamsConstructorInjectionPoint>();
}

TypeDescription::~TypeDescription() {
  // Unlink the chains one by one: a long chain must not free itself
  // recursively.
  auto unlink = [](std::shared_ptr<InjectionPoint> p) {
    while (p) p = std::move(p->next);
  };
  unlink(std::move(injectionPoints));
  unlink(std::move(preDestroyMethods));
}

TypeDescription& TypeDescription::setConstructor(const std::vector<ClassRef>& parameterTypes,
                                                 const std::vector<std::string>& parameterNames,
                                                 int requiredParameters,
                                                 std::shared_ptr<const InjectParameters> metadata) {
  // Replaces an earlier constructor point, including the default one. The required count needs no
  // clamping here: gathering only compares positions with it, and createInstance does not check
  // the number of values against it.
  ctor = std::make_shared<ConstructorInjectionPoint>(createParameterMappings(parameterTypes, parameterNames),
                                                     requiredParameters, std::move(metadata));
  return *this;
}

TypeDescription& TypeDescription::addFieldInjection(const std::string& fieldName, ClassRef type,
                                                    const std::string& injectionName, bool optional,
                                                    std::shared_ptr<const InjectParameters> metadata) {
  if (_postConstructAdded) throw errors::InjectorError("Can't add injection point after post construct method");
  // A type named "a.B" with injection name "x" gives "a.B|x"; without a name it gives "a.B|", so
  // the separator is present either way.
  std::string id = (type ? type->name() : std::string("null")) + "|" + injectionName;
  addInjectionPoint(std::make_shared<PropertyInjectionPoint>(std::move(id), fieldName, optional, std::move(metadata)));
  return *this;
}

TypeDescription& TypeDescription::addMethodInjection(const std::string& methodName,
                                                     const std::vector<ClassRef>& parameterTypes,
                                                     const std::vector<std::string>& parameterNames,
                                                     int requiredParameters, bool optional,
                                                     std::shared_ptr<const InjectParameters> metadata) {
  if (_postConstructAdded) throw errors::InjectorError("Can't add injection point after post construct method");
  // Clamping is needed because applyInjection skips the call when there are fewer values than
  // required. With ALL_REQUIRED and two parameters this gives 2; unclamped, two gathered values
  // would still count as too few.
  int required = std::min(requiredParameters, static_cast<int>(parameterTypes.size()));
  addInjectionPoint(std::make_shared<MethodInjectionPoint>(
      methodName, createParameterMappings(parameterTypes, parameterNames), required, optional, std::move(metadata)));
  return *this;
}

TypeDescription& TypeDescription::addPostConstructMethod(const std::string& methodName,
                                                         const std::vector<ClassRef>& parameterTypes,
                                                         const std::vector<std::string>& parameterNames,
                                                         int requiredParameters) {
  // Closes the description to further field and method injections, which would otherwise run after
  // this method. More post-construct methods may still follow.
  _postConstructAdded = true;
  int required = std::min(requiredParameters, static_cast<int>(parameterTypes.size()));
  // The 0 is the point's order, which appending does not read; the position in the chain comes
  // from the order of calls.
  addInjectionPoint(std::make_shared<PostConstructInjectionPoint>(
      methodName, createParameterMappings(parameterTypes, parameterNames), required, 0));
  return *this;
}

TypeDescription& TypeDescription::addPreDestroyMethod(const std::string& methodName,
                                                      const std::vector<ClassRef>& parameterTypes,
                                                      const std::vector<std::string>& parameterNames,
                                                      int requiredParameters) {
  // Pre-destroy methods live in their own chain, so they can be added before or after
  // post-construct methods.
  int required = std::min(requiredParameters, static_cast<int>(parameterTypes.size()));
  addPreDestroyPoint(std::make_shared<PreDestroyInjectionPoint>(
      methodName, createParameterMappings(parameterTypes, parameterNames), required, 0));
  return *this;
}

void TypeDescription::addInjectionPoint(std::shared_ptr<InjectionPoint> point) {
  if (!point) return;
  if (injectionPoints) {
    // The raw pointer is taken first because the move on the next line empties `point`.
    InjectionPoint* raw = point.get();
    injectionPoints->last->next = std::move(point);
    // Only the head's `last` moves on. After adding A, B and C, A's `last` is C while A's `next`
    // is B, so appending needs no walk through the chain.
    injectionPoints->last = raw;
  } else {
    point->last = point.get();
    injectionPoints = std::move(point);
  }
}

void TypeDescription::addPreDestroyPoint(std::shared_ptr<PreDestroyInjectionPoint> point) {
  if (!point) return;
  if (preDestroyMethods) {
    InjectionPoint* raw = point.get();
    preDestroyMethods->last->next = std::move(point);
    preDestroyMethods->last = raw;
  } else {
    // A single point is both head and tail; without this the next append would dereference a null
    // `last`.
    point->last = point.get();
    preDestroyMethods = std::move(point);
  }
}

std::vector<std::string> TypeDescription::createParameterMappings(const std::vector<ClassRef>& parameterTypes,
                                                                  const std::vector<std::string>& parameterNames) const {
  std::vector<std::string> ids;
  ids.reserve(parameterTypes.size());
  for (std::size_t i = 0; i < parameterTypes.size(); ++i) {
    std::string id = (parameterTypes[i] ? parameterTypes[i]->name() : std::string("null")) + "|";
    // Names may be fewer than types. Types "a.B" and null with the single name "x" give "a.B|x"
    // and "null|".
    if (i < parameterNames.size()) id += parameterNames[i];
    ids.push_back(std::move(id));
  }
  return ids;
}

}  // namespace inject::typedescriptions
