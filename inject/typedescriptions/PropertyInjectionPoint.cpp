/*
 * Injects one property: it asks the injector for a provider by mapping id, obtains the value, and
 * writes it through a setter. The checks run in that order, so a missing mapping is dealt with
 * before any provider is applied, and the setter is looked up only once a value exists.
 */
#include "inject/typedescriptions/PropertyInjectionPoint.h"

#include "inject/Injector.h"
#include "inject/dependencyproviders/DependencyProvider.h"
#include "inject/errors/InjectorError.h"
#include "inject/errors/InjectorMissingMappingError.h"
#include "inject/reflection/ClassRegistry.h"
#include "inject/typedescriptions/TextForm.h"

namespace inject::typedescriptions {

PropertyInjectionPoint::PropertyInjectionPoint(std::string mappingId, std::string propertyName, bool optional,
                                               std::shared_ptr<const InjectParameters> injectParameters_)
    : _propertyName(std::move(propertyName)), _mappingId(std::move(mappingId)), _optional(optional) {
  // Belongs to the base class, so it cannot be set in the initializer list.
  injectParameters = std::move(injectParameters_);
}

void PropertyInjectionPoint::applyInjection(foundation::Object& target, ClassRef targetType, Injector& injector) {
  auto provider = injector.getProvider(_mappingId);
  if (!provider) {
    // The field keeps the value it already had.
    if (_optional) return;
    throw errors::InjectorMissingMappingError(
        "Injector is missing a mapping to handle injection into property \"" + _propertyName + "\" of object \"" +
        textForm(target) + "\" with type \"" + reflection::ClassRegistry::className(targetType) +
        "\". Target dependency: \"" + _mappingId + "\"");
  }
  foundation::Value value = provider->apply(targetType, injector, injectParameters.get());
  // A mapping may exist and still yield none. That is an error only for a required property whose
  // target class asks for values; in the other cases none goes on to the setter.
  if (!_optional && value.isNone() && targetType && targetType->requiresValues())
    throw errors::InjectorMissingMappingError("Injector has no object to inject into required property \"" +
                                              _propertyName + "\" of object \"" + textForm(target) +
                                              "\" with type \"" + reflection::ClassRegistry::className(targetType) +
                                              "\": the mapping of \"" + _mappingId + "\" gives none");
  const reflection::ClassInfo::Setter* setter = _setter;
  if (!setter) {
    // Looks in the class of the actual object, not in `targetType`, and fails both for an
    // unregistered class and for an unknown field.
    ClassRef type = reflection::ClassRegistry::instance().classOf(target);
    setter = type ? type->findSetter(_propertyName) : nullptr;
    if (!setter)
      throw errors::InjectorError("Class " + (type ? type->name() : target.className()) + " has no field \"" +
                                  _propertyName + "\" to inject");
  }
  (*setter)(target, value);
}

}  // namespace inject::typedescriptions
