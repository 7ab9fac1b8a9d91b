/*
 * Turns the fluent mapping calls into provider entries stored in the creating injector under the
 * mapping id. The mapping holds flags but no provider: each change reads the entry, strips its
 * wrappers, and has mapProvider wrap it again from the current flags. Type, singleton and value
 * choices all pass through toProvider, which checks the seal and dispatches events around the
 * change. Sealing blocks changes until the key returned by seal is given back.
 */
#include "inject/mapping/InjectionMapping.h"

#include "inject/Injector.h"
#include "inject/dependencyproviders/ClassProvider.h"
#include "inject/dependencyproviders/ForwardingProvider.h"
#include "inject/dependencyproviders/InjectorUsingProvider.h"
#include "inject/dependencyproviders/LocalOnlyProvider.h"
#include "inject/dependencyproviders/SingletonProvider.h"
#include "inject/dependencyproviders/SoftDependencyProvider.h"
#include "inject/dependencyproviders/ValueProvider.h"
#include "inject/errors/InjectorError.h"
#include "inject/events/MappingEvent.h"

namespace inject::mapping {

using dependencyproviders::DependencyProvider;

InjectionMapping::InjectionMapping(Injector& creatingInjector, ClassRef type, std::string name, std::string mappingId)
    : _type(type), _name(std::move(name)), _mappingId(std::move(mappingId)), _creatingInjector(&creatingInjector) {
  // Default answer: a new instance of the mapped type. Calling mapProvider directly sends no
  // change events and leaves _defaultProviderSet true, so the first real choice is not reported as
  // an override.
  mapProvider(std::make_shared<dependencyproviders::ClassProvider>(type));
}

InjectionMapping::~InjectionMapping() = default;

InjectionMapping& InjectionMapping::asSingleton(bool initializeImmediately) {
  return toSingleton(_type, initializeImmediately);
}

InjectionMapping& InjectionMapping::toType(ClassRef type) {
  if (_sealed) throwSealedError();
  _mappingType = type;
  return toProvider(std::make_shared<dependencyproviders::ClassProvider>(type));
}

InjectionMapping& InjectionMapping::toSingleton(ClassRef type, bool initializeImmediately) {
  if (_sealed) throwSealedError();
  _mappingType = type;
  toProvider(std::make_shared<dependencyproviders::SingletonProvider>(type, _creatingInjector));
  // Asks for the mapped type, not the response type: with A mapped to singleton B, requesting A
  // goes through this mapping and fills the new provider.
  if (initializeImmediately) _creatingInjector->getInstance(_type, _name);
  return *this;
}

InjectionMapping& InjectionMapping::toValue(const foundation::Value& value, bool autoInject, bool destroyOnUnmap) {
  toProvider(std::make_shared<dependencyproviders::ValueProvider>(value, destroyOnUnmap ? _creatingInjector : nullptr));
  // Runs after the mapping is in place, so the value can already be found under this id while its
  // own dependencies are injected. A sealed mapping has thrown in toProvider by now.
  if (autoInject && value.isObject()) _creatingInjector->injectInto(value.asObject());
  return *this;
}

InjectionMapping& InjectionMapping::toProvider(std::shared_ptr<DependencyProvider> provider) {
  if (_sealed) throwSealedError();
  // On a fresh mapping, toType sends no override event because only the default is replaced; a
  // following toValue does send one. Passing a null provider, which clears the entry, never does.
  if (_creatingInjector->hasProviderEntry(_mappingId) && provider && !_defaultProviderSet &&
      _creatingInjector->hasEventListener(events::MappingEvent::MAPPING_OVERRIDE)) {
    events::MappingEvent e(events::MappingEvent::MAPPING_OVERRIDE, _type, _name, this);
    _creatingInjector->dispatchEvent(e);
  }
  dispatchPreChangeEvent();
  _defaultProviderSet = false;
  mapProvider(std::move(provider));
  dispatchPostChangeEvent();
  return *this;
}

InjectionMapping& InjectionMapping::toProviderOf(ClassRef type, const std::string& name) {
  // Takes the other mapping's unwrapped provider, so its soft, local and injector settings are not
  // carried over; this mapping's own flags apply.
  return toProvider(_creatingInjector->getMapping(type, name).getProvider());
}

InjectionMapping& InjectionMapping::softly() {
  if (_sealed) throwSealedError();
  if (!_soft) {
    // Fetched without wrappers so that mapProvider doesn't nest them. A local mapping made soft
    // goes from LocalOnly(P) to LocalOnly(Soft(P)). Repeating the call changes nothing and sends
    // no events.
    auto provider = getProvider();
    dispatchPreChangeEvent();
    _soft = true;
    mapProvider(std::move(provider));
    dispatchPostChangeEvent();
  }
  return *this;
}

InjectionMapping& InjectionMapping::locally() {
  if (_sealed) throwSealedError();
  if (!_local) {
    auto provider = getProvider();
    dispatchPreChangeEvent();
    _local = true;
    mapProvider(std::move(provider));
    dispatchPostChangeEvent();
  }
  return *this;
}

foundation::Object* InjectionMapping::seal() {
  if (_sealed) throw errors::InjectorError("Mapping is already sealed.");
  _sealed = true;
  return this;
}

InjectionMapping& InjectionMapping::unseal(const foundation::Object* key) {
  if (!_sealed) throw errors::InjectorError("Can't unseal a non-sealed mapping.");
  // Compares identity, so only the pointer to this very mapping, as returned by seal, fits.
  if (key != this) throw errors::InjectorError("Can't unseal mapping without the correct key.");
  _sealed = false;
  return *this;
}

bool InjectionMapping::hasProvider() const { return _creatingInjector->hasProviderEntry(_mappingId); }

std::shared_ptr<DependencyProvider> InjectionMapping::getProvider() const {
  auto provider = _creatingInjector->providerEntry(_mappingId);
  // A missing entry gives a null cast, which ends the loop and returns null.
  while (auto* forwarding = dynamic_cast<dependencyproviders::ForwardingProvider*>(provider.get()))
    provider = forwarding->provider;
  return provider;
}

// Null removes the override, and the provider is wrapped again without InjectorUsingProvider.
// Unlike softly and locally, this sends no change events.
InjectionMapping& InjectionMapping::setInjector(Injector* injector) {
  if (_sealed) throwSealedError();
  if (injector != _overridingInjector) {
    auto provider = getProvider();
    _overridingInjector = injector;
    mapProvider(std::move(provider));
  }
  return *this;
}

void InjectionMapping::mapProvider(std::shared_ptr<DependencyProvider> provider) {
  // Null is stored bare, since a wrapper would dereference it. The flags stay set and apply to the
  // next provider.
  if (!provider) {
    _creatingInjector->setProviderEntry(_mappingId, nullptr);
    return;
  }
  // With every flag set the result is InjectorUsing(LocalOnly(Soft(provider))), so the outermost
  // wrapper's type depends on which flags are on.
  if (_soft) provider = std::make_shared<dependencyproviders::SoftDependencyProvider>(std::move(provider));
  if (_local) provider = std::make_shared<dependencyproviders::LocalOnlyProvider>(std::move(provider));
  if (_overridingInjector)
    provider = std::make_shared<dependencyproviders::InjectorUsingProvider>(_overridingInjector, std::move(provider));
  _creatingInjector->setProviderEntry(_mappingId, std::move(provider));
}

void InjectionMapping::throwSealedError() const { throw errors::InjectorError("Can't change a sealed mapping"); }

void InjectionMapping::dispatchPreChangeEvent() {
  if (_creatingInjector->hasEventListener(events::MappingEvent::PRE_MAPPING_CHANGE)) {
    events::MappingEvent e(events::MappingEvent::PRE_MAPPING_CHANGE, _type, _name, this);
    _creatingInjector->dispatchEvent(e);
  }
}

void InjectionMapping::dispatchPostChangeEvent() {
  if (_creatingInjector->hasEventListener(events::MappingEvent::POST_MAPPING_CHANGE)) {
    events::MappingEvent e(events::MappingEvent::POST_MAPPING_CHANGE, _type, _name, this);
    _creatingInjector->dispatchEvent(e);
  }
}

}  // namespace inject::mapping
