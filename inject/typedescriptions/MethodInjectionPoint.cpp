/*
 * Resolves one provider per parameter id, collects the values in parameter order and calls the
 * method through an invoker. Gathering decides between stopping early and throwing when a mapping
 * is missing, and applyInjection then uses the number of values to decide whether the call takes
 * place. The constructor point shares the gathering half.
 */
#include "inject/typedescriptions/MethodInjectionPoint.h"

#include "inject/Injector.h"
#include "inject/dependencyproviders/DependencyProvider.h"
#include "inject/errors/InjectorError.h"
#include "inject/errors/InjectorMissingMappingError.h"
#include "inject/reflection/ClassRegistry.h"
#include "inject/typedescriptions/TextForm.h"

namespace inject::typedescriptions {

MethodInjectionPoint::MethodInjectionPoint(std::string methodName, std::vector<std::string> parameterMappingIds,
                                           int requiredParameters, bool isOptional,
                                           std::shared_ptr<const InjectParameters> injectParameters_)
    : _parameterMappingIDs(std::move(parameterMappingIds)),
      _requiredParameters(requiredParameters),
      _isOptional(isOptional),
      _methodName(std::move(methodName)) {
  injectParameters = std::move(injectParameters_);
}

foundation::ValueArray MethodInjectionPoint::gatherParameterValues(const foundation::Object& target,
                                                                   ClassRef targetType, Injector& injector) {
  foundation::ValueArray values;
  if (_parameterMappingIDs.empty()) return values;
  values.reserve(_parameterMappingIDs.size());
  for (std::size_t k = 0; k < _parameterMappingIDs.size(); ++k) {
    const std::string& id = _parameterMappingIDs[k];
    auto provider = injector.getProvider(id);
    if (!provider) {
      // Stops at the first gap rather than skipping it, so values stay aligned with their
      // parameters. With three ids and one required, a missing second mapping leaves one value,
      // even if the third is mapped; a missing first mapping throws unless the point is optional.
      if (static_cast<int>(k) >= _requiredParameters || _isOptional) break;
      throw errors::InjectorMissingMappingError(
          "Injector is missing a mapping to handle injection into target \"" + textForm(target) + "\" of type \"" +
          reflection::ClassRegistry::className(targetType) + "\". Target dependency: " + id +
          ", method: " + _methodName + ", parameter: " + std::to_string(k + 1));
    }
    values.push_back(provider->apply(targetType, injector, injectParameters.get()));
  }
  return values;
}

void MethodInjectionPoint::applyInjection(foundation::Object& target, ClassRef targetType, Injector& injector) {
  foundation::ValueArray values = gatherParameterValues(target, targetType, injector);
  // Reached with too few values only for an optional point, since otherwise gathering has thrown.
  // With two required and only the first mapped, one value is less than two, and the method is not
  // called.
  if (static_cast<int>(values.size()) < _requiredParameters) return;
  // A bound invoker saves the lookup by name; one found below stays local, so the point itself
  // does not change.
  const reflection::ClassInfo::Invoker* invoker = _invoker;
  if (!invoker) {
    // Built in code: found by the target's own class. A named method that
    // the class lacks is a registration fault, not something to skip.
    ClassRef type = reflection::ClassRegistry::instance().classOf(target);
    invoker = type ? type->findMethod(_methodName) : nullptr;
    if (!invoker)
      throw errors::InjectorError("Class " + (type ? type->name() : target.className()) + " has no method \"" +
                                  _methodName + "\" to call");
  }
  (*invoker)(target, values);
}

}  // namespace inject::typedescriptions
