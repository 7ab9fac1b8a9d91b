#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "inject/reflection/ClassInfo.h"
#include "inject/typedescriptions/InjectionPoint.h"

namespace inject::typedescriptions {

// Calls one method with values gathered from the injector, one mapping id per
// parameter; the first `requiredParameters` positions are required.
class MethodInjectionPoint : public InjectionPoint {
 public:
  MethodInjectionPoint(std::string methodName, std::vector<std::string> parameterMappingIds, int requiredParameters,
                       bool isOptional, std::shared_ptr<const InjectParameters> injectParameters);
  void applyInjection(foundation::Object& target, ClassRef targetType, Injector& injector) override;
  // `target` only names the target in the missing-mapping message.
  virtual foundation::ValueArray gatherParameterValues(const foundation::Object& target, ClassRef targetType,
                                                       Injector& injector);

  void bindInvoker(const reflection::ClassInfo::Invoker* invoker) { _invoker = invoker; }
  const std::string& methodName() const { return _methodName; }
  const std::vector<std::string>& parameterMappingIds() const { return _parameterMappingIDs; }
  int requiredParameters() const { return _requiredParameters; }
  bool isOptional() const { return _isOptional; }

 protected:
  std::vector<std::string> _parameterMappingIDs;
  int _requiredParameters;
  bool _isOptional;
  std::string _methodName;
  const reflection::ClassInfo::Invoker* _invoker = nullptr;
};

}  // namespace inject::typedescriptions
