/*
 * Turns the injection metadata of a class and its ancestors into one TypeDescription: how to
 * construct it, which fields and methods to fill, and what to call after construction and before
 * destruction. A description is built on first request, each record being verified before its
 * metadata is read, then kept in a cache shared by every reflector instance. Tags select the
 * entries, and each parameter or field becomes an id of the form type|name. The remaining
 * functions answer questions about class names and inheritance through ClassRegistry, and keep a
 * shared list of class names.
 */
#include "inject/reflection/DescribeTypeRTTIReflector.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "inject/errors/InjectorError.h"
#include "inject/reflection/ClassRegistry.h"
#include "inject/typedescriptions/ConstructorInjectionPoint.h"
#include "inject/typedescriptions/MethodInjectionPoint.h"
#include "inject/typedescriptions/NoParamsConstructorInjectionPoint.h"
#include "inject/typedescriptions/PostConstructInjectionPoint.h"
#include "inject/typedescriptions/PreDestroyInjectionPoint.h"
#include "inject/typedescriptions/PropertyInjectionPoint.h"
#include "inject/typedescriptions/TypeDescription.h"

namespace inject::reflection {

using foundation::Value;
using typedescriptions::TypeDescription;

namespace {

// Splits on commas and keeps empty pieces, because a piece's position decides which parameter it
// names: "a,,b" gives "a", "" and "b". The result is never empty, since an empty text gives one
// empty name.
std::vector<std::string> splitNames(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t comma = text.find(',', start);
    out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

// The fallback is for a missing map or key only; a key present with an empty value returns that
// empty value.
std::string paramOr(const InjectParameters* params, const char* key, const std::string& fallback) {
  if (!params) return fallback;
  auto it = params->find(key);
  return it == params->end() ? fallback : it->second;
}

// The leading integer of the text, 0 when it has none.
int orderOf(const std::string& text) {
  const char* begin = text.c_str();
  while (*begin == ' ' || *begin == '\t') ++begin;
  char* end = nullptr;
  // strtol stops at the first character that is not part of the number, so "12,5" gives 12 and
  // "-3" gives -3.
  long v = std::strtol(begin, &end, 10);
  if (end == begin) return 0;
  // Where long is wider than int, an unclamped cast could turn a huge order into a small or
  // negative one.
  return static_cast<int>(std::clamp<long>(v, -2147483647L - 1, 2147483647L));
}

}  // namespace

// The list is static, so each new reflector sets these three names to true again for all of them.
DescribeTypeRTTIReflector::DescribeTypeRTTIReflector() {
  addToWhitelist("host.events.EventDispatcher");
  addToWhitelist("foundation.events.EventDispatcher");
  addToWhitelist("msignal.Signal0");
}

DescribeTypeRTTIReflector::~DescribeTypeRTTIReflector() = default;

std::unordered_map<std::string, std::shared_ptr<TypeDescription>>& DescribeTypeRTTIReflector::describeCache() {
  // Never destroyed, like the class records the descriptions point into.
  static auto* const cache = new std::unordered_map<std::string, std::shared_ptr<TypeDescription>>();
  return *cache;
}

std::map<std::string, bool>& DescribeTypeRTTIReflector::whitelist() {
  static std::map<std::string, bool> list;
  return list;
}

void DescribeTypeRTTIReflector::addToWhitelist(const std::string& name) { whitelist()[name] = true; }
void DescribeTypeRTTIReflector::removeFromWhitelist(const std::string& name) { whitelist()[name] = false; }

ClassRef DescribeTypeRTTIReflector::getClass(const Value& value) { return ClassRegistry::instance().classOf(value); }

// Strings convert both ways: "a.b::C" becomes "a.b.C" with replaceColons, and "a.b.C" becomes
// "a.b::C" without it. A class handle without replaceColons gives its registered name as it
// stands. Any other value gives an empty string.
std::string DescribeTypeRTTIReflector::getFQCN(const Value& value, bool replaceColons) {
  // Copied into a new string rather than replaced in place: GCC 12 at -O3
  // warns falsely (-Wrestrict) inside std::string::replace.
  auto replaceAll = [](const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
      // compare shortens its range at the end of the text, so a single trailing ':' does not match
      // and is copied like any other character.
      if (s.compare(i, 2, "::") == 0) {
        out += '.';
        ++i;
      } else {
        out += s[i];
      }
    }
    return out;
  };
  if (value.isString()) {
    std::string s = value.asString();
    if (replaceColons) return replaceAll(s);
    if (s.find("::") != std::string::npos) return s;
    // Only the last dot separates package from class; a name without a dot has no package and is
    // returned unchanged.
    std::size_t dot = s.rfind('.');
    if (dot == std::string::npos) return s;
    return s.substr(0, dot) + "::" + s.substr(dot + 1);
  }
  if (auto type = value.as<ClassInfo>()) return replaceColons ? replaceAll(type->name()) : type->name();
  return std::string();
}

// A null type is passed on as an empty Value and so ends in the InjectorError below, not in false.
bool DescribeTypeRTTIReflector::typeImplements(ClassRef type, ClassRef superType) {
  return classExtendsOrImplements(type ? type->toValue() : Value(), superType);
}

// Accepts a class handle or a name. A name the registry cannot resolve throws, so false always
// means that the class was found but is unrelated. A class counts as extending itself.
bool DescribeTypeRTTIReflector::classExtendsOrImplements(const Value& classOrClassName, ClassRef superClass) {
  ClassRef type = nullptr;
  if (classOrClassName.isString())
    type = ClassRegistry::instance().resolve(classOrClassName.asString());
  else if (auto c = classOrClassName.as<ClassInfo>())
    type = c.get();
  if (!type) throw errors::InjectorError("The parameter classOrClassName must be a Class or fully qualified class name.");
  return type == superClass || type->extendsOrImplements(superClass);
}

bool DescribeTypeRTTIReflector::inWhitelist(ClassRef type) const {
  return type && whitelist().count(type->name()) > 0;
}

// Judges by spelling alone: "IFoo" is an interface, "Item" and "I" are not, but a class called
// "IOPort" would be taken for one too.
bool DescribeTypeRTTIReflector::isInterface(ClassRef type) const {
  if (!type) return false;
  std::string last = type->shortName();
  if (last.size() < 2) return false;
  // The cast matters because isupper is undefined for negative values, which a plain char may
  // hold.
  return last[0] == 'I' && std::isupper(static_cast<unsigned char>(last[1]));
}

// Callers asking for the same class get the same cached object, so a change made through one
// pointer is seen by the others. A null type gives null.
std::shared_ptr<TypeDescription> DescribeTypeRTTIReflector::describeInjections(ClassRef type) {
  if (!type) return nullptr;
  auto& cache = describeCache();
  auto hit = cache.find(type->name());
  if (hit != cache.end()) return hit->second;
  // Counts cache misses, not calls. It runs before the checks, so a class that fails them is
  // counted again at each attempt.
  ++metadataReads;

  // The class's own entries first, then each ancestor's; every record on
  // the way is checked, and one that fails is described by no one.
  Members vars;
  // Both lists hold pointers to entries owned by the class metadata; they serve this call only, as
  // the points built below take copies of the text they need.
  Members methods;
  const ClassMetadata* own = nullptr;
  for (ClassRef c = type; c; c = c->superclass()) {
    ClassRegistry::instance().verify(c);
    const ClassMetadata* meta = ClassMetadata::of(c);
    if (c->metadata() && !meta)
      throw errors::InjectorError("The injection metadata of " + c->name() + " is not a JSON object");
    // Stays null when the class has no text of its own, even if an ancestor has one: constructor
    // entries, unlike fields and methods, are not inherited.
    if (c == type) own = meta;
    if (!meta) continue;
    for (const auto& entry : meta->vars) vars.push_back(&entry);
    for (const auto& entry : meta->methods) methods.push_back(&entry);
  }
  const std::string& name = type->name();
  auto description = std::make_shared<TypeDescription>(false);
  addCtorInjectionPoint(*description, own, name);
  addFieldInjectionPoints(*description, type, vars);
  addMethodInjectionPoints(*description, type, methods, name);
  addPostConstructMethodPoints(*description, type, methods, name);
  addPreDestroyMethodPoints(*description, type, methods, name);
  // Stored only once everything has succeeded; an exception above leaves no half-built description
  // behind, and the next request starts afresh.
  cache[type->name()] = description;
  return description;
}

void DescribeTypeRTTIReflector::addCtorInjectionPoint(TypeDescription& description, const ClassMetadata* own,
                                                      const std::string& className) {
  // A class with a text of its own has a constructor list (maybe empty).
  if (own) {
    std::vector<std::string> ids;
    // Constructor parameters carry no injection names, so each id ends in a bare separator, for
    // example "a.B|".
    int required = gatherMethodParameters(own->ctor, {std::string()}, className, ids);
    description.ctor = std::make_shared<typedescriptions::ConstructorInjectionPoint>(std::move(ids), required, nullptr);
  } else {
    description.ctor = std::make_shared<typedescriptions::NoParamsConstructorInjectionPoint>();
  }
}

void DescribeTypeRTTIReflector::addFieldInjectionPoints(TypeDescription& description, ClassRef type,
                                                        const Members& vars) {
  // Entries without an "I" tag are passed over. For type a.B, a tag with name=main gives the id
  // "a.B|main", and one without a name gives "a.B|".
  for (const ClassMetadata::Member* entry : vars) {
    auto params = extractTagParameters("I", entry->tags);
    if (!params) continue;
    std::string field(entry->name);
    std::string injectionName = paramOr(params.get(), "name", std::string());
    // Only the exact text "true" makes the point optional; "True" or "1" leaves it required.
    bool optional = paramOr(params.get(), "optional", std::string()) == "true";
    std::string id = std::string(entry->type) + "|" + injectionName;
    auto point = std::make_shared<typedescriptions::PropertyInjectionPoint>(std::move(id), field, optional, params);
    // Looked up from the described class even when the entry came from an ancestor.
    const ClassInfo::Setter* setter = type->findSetter(field);
    if (!setter)
      throw errors::InjectorError("Class " + type->name() + " does not provide the field \"" + field +
                                  "\" named in its injection metadata");
    point->bindSetter(setter);
    description.addInjectionPoint(std::move(point));
  }
}

void DescribeTypeRTTIReflector::addMethodInjectionPoints(TypeDescription& description, ClassRef type,
                                                         const Members& methods, const std::string& className) {
  for (const ClassMetadata::Member* entry : methods) {
    auto params = extractTagParameters("I", entry->tags);
    if (!params) continue;
    std::string method(entry->name);
    // A method tagged "I" must list its parameters, whereas the ordered points below accept a
    // method without a list.
    if (!entry->hasParameters)
      throw errors::InjectorError("Method \"" + method + "\" of " + className +
                                  " is tagged for injection but lists no parameters");
    bool optional = paramOr(params.get(), "optional", std::string()) == "true";
    // Names match parameters by position: name "a,,b" on types X, Y, Z gives "X|a", "Y|" and
    // "Z|b".
    std::vector<std::string> names = splitNames(paramOr(params.get(), "name", std::string()));
    std::vector<std::string> ids;
    int required = gatherMethodParameters(entry->parameters, names, className, ids);
    auto point =
        std::make_shared<typedescriptions::MethodInjectionPoint>(method, std::move(ids), required, optional, params);
    point->bindInvoker(type->findMethod(method));
    description.addInjectionPoint(std::move(point));
  }
}

std::vector<std::shared_ptr<typedescriptions::OrderedInjectionPoint>>
DescribeTypeRTTIReflector::gatherOrderedInjectionPointsForTag(OrderedPointKind kind, std::string_view tag,
                                                              ClassRef type, const Members& methods,
                                                              const std::string& className) {
  // Held by the common base type so that both kinds share the gathering and sorting; the kind
  // alone decides the concrete class.
  std::vector<std::shared_ptr<typedescriptions::OrderedInjectionPoint>> points;
  for (const ClassMetadata::Member* entry : methods) {
    auto params = extractTagParameters(tag, entry->tags);
    if (!params) continue;
    std::string method(entry->name);
    std::vector<std::string> names = splitNames(paramOr(params.get(), "name", std::string()));
    std::vector<std::string> ids;
    // Without a parameter list the method keeps no ids and needs no arguments.
    int required = 0;
    if (entry->hasParameters) required = gatherMethodParameters(entry->parameters, names, className, ids);
    // A missing order counts as 0, so tags with orders 2, none and 1 come out as none, 1, 2, and
    // negative orders come before the untagged ones.
    int order = orderOf(paramOr(params.get(), "order", std::string()));
    std::shared_ptr<typedescriptions::OrderedInjectionPoint> point;
    if (kind == OrderedPointKind::PreDestroy)
      point = std::make_shared<typedescriptions::PreDestroyInjectionPoint>(method, std::move(ids), required, order);
    else
      point = std::make_shared<typedescriptions::PostConstructInjectionPoint>(method, std::move(ids), required, order);
    point->bindInvoker(type->findMethod(method));
    points.push_back(std::move(point));
  }
  // Equal orders keep the merged order (the class's own entries first).
  std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
  return points;
}

void DescribeTypeRTTIReflector::addPostConstructMethodPoints(TypeDescription& description, ClassRef type,
                                                             const Members& methods, const std::string& className) {
  // Called after fields and methods have been added, so these points are handed to the description
  // last, already sorted.
  for (auto& point : gatherOrderedInjectionPointsForTag(OrderedPointKind::PostConstruct, "PC", type, methods, className))
    description.addInjectionPoint(std::move(point));
}

void DescribeTypeRTTIReflector::addPreDestroyMethodPoints(TypeDescription& description, ClassRef type,
                                                          const Members& methods, const std::string& className) {
  // The static cast holds because the PreDestroy kind creates nothing but PreDestroyInjectionPoint
  // objects. These go in through addPreDestroyPoint, apart from the points used for injection.
  for (auto& point : gatherOrderedInjectionPointsForTag(OrderedPointKind::PreDestroy, "PD", type, methods, className))
    description.addPreDestroyPoint(std::static_pointer_cast<typedescriptions::PreDestroyInjectionPoint>(std::move(point)));
}

// Null means the tag is absent; a tag without values gives an empty map, so callers test the
// pointer and not the contents. Only the first tag of that name is read.
std::shared_ptr<InjectParameters> DescribeTypeRTTIReflector::extractTagParameters(
    std::string_view tag, const std::vector<ClassMetadata::Tag>& tags) {
  for (const ClassMetadata::Tag& t : tags) {
    if (!t.named || t.name != tag) continue;
    auto params = std::make_shared<InjectParameters>();
    // A repeated key is joined with commas: name=a followed by name=b becomes "a,b", which
    // splitNames later takes apart again by position.
    for (const auto& [k, v] : t.values) {
      std::string key(k);
      auto it = params->find(key);
      if (it == params->end())
        params->emplace(std::move(key), std::string(v));
      else
        (it->second += ",") += v;
    }
    return params;
  }
  return nullptr;
}

// Fills ids with one entry per parameter and returns how many are required. With names {"main"}, a
// required a.B and an optional "*" give "a.B|main" and "null|", and the result is 1.
int DescribeTypeRTTIReflector::gatherMethodParameters(const std::vector<ClassMetadata::Param>& parameters,
                                                      const std::vector<std::string>& names,
                                                      const std::string& className, std::vector<std::string>& ids) {
  int required = 0;
  ids.clear();
  ids.reserve(parameters.size());
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const ClassMetadata::Param& p = parameters[i];
    // Parameters beyond the names given are unnamed. The conditional yields a temporary string,
    // which the const reference keeps alive until the end of the iteration.
    const std::string& name = i < names.size() ? names[i] : std::string();
    // The type "*" names no class to look up, so it is allowed only for optional parameters and
    // gets "null" in place of a type.
    if (p.type == "*") {
      if (!p.optional)
        throw errors::InjectorError("Error in method definition of injectee \"" + className +
                                    ". Required parameters can't have type \"*\".");
      ids.push_back("null|" + name);
    } else {
      std::string id(p.type);
      (id += '|') += name;
      ids.push_back(std::move(id));
    }
    // Counts required parameters wherever they stand in the list, not just those before the first
    // optional one.
    if (!p.optional) ++required;
  }
  return required;
}

}  // namespace inject::reflection
