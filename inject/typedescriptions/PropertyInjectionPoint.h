#pragma once
#include <memory>
#include <string>

#include "inject/reflection/ClassInfo.h"
#include "inject/typedescriptions/InjectionPoint.h"

namespace inject::typedescriptions {

// Sets one field from the provider of its mapping id.
class PropertyInjectionPoint : public InjectionPoint {
 public:
  PropertyInjectionPoint(std::string mappingId, std::string propertyName, bool optional,
                         std::shared_ptr<const InjectParameters> injectParameters);
  void applyInjection(foundation::Object& target, ClassRef targetType, Injector& injector) override;

  // Binds the setter found for the described class, so that injection does
  // not look the field up by name.
  void bindSetter(const reflection::ClassInfo::Setter* setter) { _setter = setter; }
  const std::string& propertyName() const { return _propertyName; }
  const std::string& mappingId() const { return _mappingId; }
  bool optional() const { return _optional; }

 private:
  std::string _propertyName;
  std::string _mappingId;
  bool _optional;
  const reflection::ClassInfo::Setter* _setter = nullptr;
};

}  // namespace inject::typedescriptions
