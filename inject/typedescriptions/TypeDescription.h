/*
 * Holds the plan by which an object of one class is created, injected and destroyed. The builder
 * methods return the description itself, so calls can be chained, and all points end up in the
 * three public fields. Field and method injections have to come before the first
 * addPostConstructMethod call, while the constructor and pre-destroy methods can be set at any
 * stage of building.
 */
#pragma once
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "inject/InjectParameters.h"
#include "inject/reflection/ClassInfo.h"

namespace inject::typedescriptions {

class ConstructorInjectionPoint;
class InjectionPoint;
class PreDestroyInjectionPoint;

// How a class is created and wired: its constructor point, the chain applied
// on injection (fields, injected methods, post-construct methods) and the
// chain of pre-destroy methods. Complete before anyone uses it; never
// changed afterwards.
class TypeDescription : public foundation::Object {
 public:
  // Larger than any real parameter count, so each position falls below it and counts as required.
  static constexpr int ALL_REQUIRED = 1073741823;

  // Pass false when the constructor point will be supplied separately.
  explicit TypeDescription(bool useDefaultConstructor = true);
  ~TypeDescription() override;

  TypeDescription& setConstructor(const std::vector<ClassRef>& parameterTypes,
                                  const std::vector<std::string>& parameterNames = {},
                                  int requiredParameters = ALL_REQUIRED,
                                  std::shared_ptr<const InjectParameters> metadata = nullptr);
  TypeDescription& addFieldInjection(const std::string& fieldName, ClassRef type,
                                     const std::string& injectionName = std::string(), bool optional = false,
                                     std::shared_ptr<const InjectParameters> metadata = nullptr);
  TypeDescription& addMethodInjection(const std::string& methodName, const std::vector<ClassRef>& parameterTypes,
                                      const std::vector<std::string>& parameterNames = {},
                                      int requiredParameters = ALL_REQUIRED, bool optional = false,
                                      std::shared_ptr<const InjectParameters> metadata = nullptr);
  TypeDescription& addPostConstructMethod(const std::string& methodName, const std::vector<ClassRef>& parameterTypes,
                                          const std::vector<std::string>& parameterNames = {},
                                          int requiredParameters = ALL_REQUIRED);
  TypeDescription& addPreDestroyMethod(const std::string& methodName, const std::vector<ClassRef>& parameterTypes,
                                       const std::vector<std::string>& parameterNames = {},
                                       int requiredParameters = ALL_REQUIRED);
  // Appends at the tail and ignores null. Unlike the add...Injection methods it does not check for
  // an earlier post-construct method, so direct callers must supply points in the right order.
  void addInjectionPoint(std::shared_ptr<InjectionPoint> point);
  std::vector<std::string> createParameterMappings(const std::vector<ClassRef>& parameterTypes,
                                                   const std::vector<std::string>& parameterNames) const;

  // Appends to the pre-destroy chain.
  void addPreDestroyPoint(std::shared_ptr<PreDestroyInjectionPoint> point);

  std::shared_ptr<ConstructorInjectionPoint> ctor;
  // Head of the chain, null when there is nothing to inject; the rest is reached through `next`.
  std::shared_ptr<InjectionPoint> injectionPoints;
  // Only the head has this static type; later points are reached as plain InjectionPoint through
  // `next`.
  std::shared_ptr<PreDestroyInjectionPoint> preDestroyMethods;

 private:
  // Set by addPostConstructMethod and never reset; post-construct points appended directly through
  // addInjectionPoint leave it false.
  bool _postConstructAdded = false;
};

}  // namespace inject::typedescriptions
