/*
 * Resolves requests for a type and name to providers, and builds objects from class descriptions.
 * getInstance() turns a request into an id, searches the injector tree and then the fallback
 * providers, and lets the provider found produce the value. instantiateUnmapped() constructs an
 * object and passes it to applyInjectionPoints(), which fills it and keeps it when its class has
 * pre-destroy methods, so that teardown() can run them. Mappings and provider entries live in
 * separate tables under the same ids, and events are built only when somebody listens.
 */
#include "inject/Injector.h"

#include <algorithm>

#include "inject/ApplicationDomain.h"
#include "inject/dependencyproviders/DependencyProvider.h"
#include "inject/dependencyproviders/FallbackDependencyProvider.h"
#include "inject/dependencyproviders/LocalOnlyProvider.h"
#include "inject/dependencyproviders/SingletonProvider.h"
#include "inject/dependencyproviders/SoftDependencyProvider.h"
#include "inject/errors/InjectorError.h"
#include "inject/errors/InjectorInterfaceConstructionError.h"
#include "inject/errors/InjectorMissingMappingError.h"
#include "inject/events/InjectionEvent.h"
#include "inject/events/MappingEvent.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassRegistry.h"
#include "inject/reflection/DescribeTypeRTTIReflector.h"
#include "inject/typedescriptions/ConstructorInjectionPoint.h"
#include "inject/typedescriptions/InjectionPoint.h"
#include "inject/typedescriptions/PreDestroyInjectionPoint.h"
#include "inject/typedescriptions/TypeDescription.h"
#include "inject/utils/TypeDescriptor.h"

namespace inject {

using dependencyproviders::DependencyProvider;
using events::InjectionEvent;
using events::MappingEvent;
using mapping::InjectionMapping;
using reflection::ClassRegistry;
using typedescriptions::TypeDescription;

namespace {

// Nested creations beyond this are a dependency cycle (each creation keeps
// asking for the next); stop before the stack runs out.
constexpr int kMaxCreationDepth = 128;
// One count for all injectors, since a cycle may run through several of them.
int creationDepth = 0;

// Takes the count back on every way out of a creation, a thrown exception included.
struct DepthGuard {
  DepthGuard() { ++creationDepth; }
  ~DepthGuard() { --creationDepth; }
};

}  // namespace

INJECT_EXTERNAL_CLASS(Injector, "inject.Injector", nullptr, nullptr).ctor<>();

Injector::Injector()
    : foundation::events::EventDispatcher(nullptr),
      _applicationDomain(mvc::ApplicationDomain::currentDomain()),
      _reflector(std::make_unique<reflection::DescribeTypeRTTIReflector>()) {
  // Made in the body because _classDescriptor is declared before _reflector: in the initializer
  // list it would be built before the reflector it needs.
  _classDescriptor = std::make_unique<utils::TypeDescriptor>(_reflector.get(), INJECTION_POINTS_CACHE());
}

Injector::~Injector() = default;

std::shared_ptr<Injector::DescriptionCache>& Injector::INJECTION_POINTS_CACHE() {
  // Never destroyed, like the class records the descriptions point into.
  static auto* const cache = new std::shared_ptr<DescriptionCache>(std::make_shared<DescriptionCache>());
  return *cache;
}

// Puts a new map in place instead of emptying the old one, so holders of the old pointer keep
// their descriptions.
void Injector::purgeInjectionPointsCache() { INJECTION_POINTS_CACHE() = std::make_shared<DescriptionCache>(); }

std::vector<std::string> Injector::initBaseTypeMappingIds(const std::vector<ClassRef>& types) {
  std::vector<std::string> ids;
  ids.reserve(types.size());
  for (ClassRef t : types) ids.push_back(mappingIdOf(t, std::string()));
  return ids;
}

const std::vector<std::string>& Injector::baseTypes() {
  static const std::vector<std::string> ids = initBaseTypeMappingIds(
      {ClassRegistry::dynamicClass(), ClassRegistry::arrayClass(), ClassRegistry::classClass(),
       ClassRegistry::floatClass(), ClassRegistry::intClass(), ClassRegistry::stringClass()});
  return ids;
}

// A class whose name() is Foo gives "Foo|bar" for the name "bar"; a null type gives "null|bar".
// Without a name the id stored with the class is used.
std::string Injector::mappingIdOf(ClassRef type, const std::string& name) {
  if (type && name.empty()) return type->mappingId();
  return (type ? type->name() : std::string("null")) + "|" + name;
}

void Injector::applicationDomain(std::shared_ptr<mvc::ApplicationDomain> domain) {
  _applicationDomain = domain ? std::move(domain) : mvc::ApplicationDomain::currentDomain();
}

void Injector::fallbackProvider(std::shared_ptr<dependencyproviders::FallbackDependencyProvider> provider) {
  _fallbackProvider = std::move(provider);
}

// Mapping an id a second time returns the existing mapping unchanged and raises no events.
InjectionMapping& Injector::map(ClassRef type, const std::string& name) {
  std::string id = mappingIdOf(type, name);
  auto it = _mappings.find(id);
  if (it != _mappings.end()) return *it->second;
  return createMapping(type, name, id);
}

void Injector::unmap(ClassRef type, const std::string& name) {
  std::string id = mappingIdOf(type, name);
  auto it = _mappings.find(id);
  if (it == _mappings.end())
    throw errors::InjectorError("Error while removing an injector mapping: No mapping defined for dependency " + id);
  // Keeps the mapping alive past the erase below.
  std::shared_ptr<InjectionMapping> mapping = it->second;
  if (mapping->isSealed()) throw errors::InjectorError("Can't unmap a sealed mapping");
  if (auto provider = mapping->getProvider()) provider->destroy();
  // Erased by id rather than by the iterator found above, which would be invalid if the entry had
  // gone during destroy().
  _mappings.erase(id);
  _providerMappings.erase(id);
  if (hasEventListener(MappingEvent::POST_MAPPING_REMOVE)) {
    MappingEvent e(MappingEvent::POST_MAPPING_REMOVE, type, name, nullptr);
    dispatchEvent(e);
  }
}

// True also when only a parent or a fallback provider can answer, as getProvider() asks those too.
bool Injector::satisfies(ClassRef type, const std::string& name) {
  return getProvider(mappingIdOf(type, name)) != nullptr;
}

// Looks at this injector alone: its own mappings, then its own fallback provider.
bool Injector::satisfiesDirectly(ClassRef type, const std::string& name) {
  return hasDirectMapping(type, name) || getDefaultProvider(mappingIdOf(type, name), false) != nullptr;
}

InjectionMapping& Injector::getMapping(ClassRef type, const std::string& name, bool parentInjectors) {
  std::string id = mappingIdOf(type, name);
  // Without parentInjectors the loop ends after this injector.
  for (Injector* injector = this; injector; injector = parentInjectors ? injector->_parentInjector : nullptr) {
    auto it = injector->_mappings.find(id);
    if (it != injector->_mappings.end()) return *it->second;
  }
  throw errors::InjectorMissingMappingError(
      "Error while retrieving an injector mapping: No mapping defined for dependency " + id);
}

bool Injector::hasManagedInstance(const foundation::Object* object) const {
  return object && _managedIndex.count(object) > 0;
}

// Serves objects made elsewhere. The class is found from the object itself, and the injection is
// the same as for one created here, but without the depth check and POST_INSTANTIATE.
void Injector::injectInto(const foundation::ObjectPtr& target) {
  if (!target) throw errors::InjectorError("Can't inject into no object");
  ClassRef type = ClassRegistry::instance().classOf(*target);
  if (!type)
    throw errors::InjectorError("Can't inject into an object of the unregistered class " + target->className());
  std::shared_ptr<TypeDescription> description = describe(type);
  applyInjectionPoints(target, type, *description);
}

foundation::Value Injector::getInstance(ClassRef type, const std::string& name, ClassRef targetType) {
  std::string ownId;
  // An unnamed request uses the id kept with the class; otherwise ownId stores the built one, so
  // it must live as long as this reference.
  const std::string& id = (type && name.empty()) ? type->mappingId() : (ownId = mappingIdOf(type, name));
  ProviderPtr provider = getProvider(id);
  if (!provider) provider = getDefaultProvider(id, true);
  if (!provider) throwMissingMapping(id);
  // Stays null for a null type and for a class without a constructor injection point.
  const InjectParameters* params = nullptr;
  std::shared_ptr<TypeDescription> description = type ? describe(type) : nullptr;
  if (description && description->ctor) params = description->ctor->injectParameters.get();
  return provider->apply(targetType, *this, params);
}

// A fallback provider that accepts the id counts as an answer, so it goes before creating the
// class here.
foundation::Value Injector::getOrCreateNewInstance(ClassRef type) {
  if (satisfies(type)) return getInstance(type);
  return foundation::Value(instantiateUnmapped(type));
}

foundation::ObjectPtr Injector::instantiateUnmapped(ClassRef type) {
  // Tested on its own because the next message reads type->name().
  if (!type) throw errors::InjectorInterfaceConstructionError("Can't instantiate interface null");
  if (!canBeInstantiated(type)) throw errors::InjectorInterfaceConstructionError("Can't instantiate interface " + type->name());
  // With 128 creations open the count is 128 and the next one is refused. The test comes before
  // the guard, so a refused creation is not counted.
  if (creationDepth >= kMaxCreationDepth)
    throw errors::InjectorError("Circular dependency: more than " + std::to_string(kMaxCreationDepth) +
                                " nested creations while creating " + type->name());
  DepthGuard guard;
  std::shared_ptr<TypeDescription> description = describe(type);
  // ctor is set here: canBeInstantiated() above turns away classes without one.
  foundation::ObjectPtr instance = description->ctor->createInstance(type, *this);
  // Listeners get the object constructed but not yet injected; PRE_CONSTRUCT and POST_CONSTRUCT
  // follow from applyInjectionPoints().
  if (hasEventListener(InjectionEvent::POST_INSTANTIATE)) {
    InjectionEvent e(InjectionEvent::POST_INSTANTIATE, instance, type);
    dispatchEvent(e);
  }
  applyInjectionPoints(instance, type, *description);
  return instance;
}

// Runs the pre-destroy chain of one object. With removeFromDic false the managed list is left
// alone, which teardown() needs as it clears the list as a whole. An object without a known class
// or description has no pre-destroy methods to run.
void Injector::destroyInstance(const foundation::ObjectPtr& object, bool removeFromDic) {
  if (!object) return;
  if (removeFromDic) unmanage(object.get());
  ClassRef type = ClassRegistry::instance().classOf(*object);
  if (!type) return;
  std::shared_ptr<TypeDescription> description = getTypeDescription(type);
  if (!description) return;
  for (typedescriptions::InjectionPoint* p = description->preDestroyMethods.get(); p; p = p->next.get())
    p->applyInjection(*object, type, *this);
}

// Destroys the providers in id order, then runs the pre-destroy methods of the managed objects in
// the order they were taken on. The parent and the application domain stay set, and child
// injectors are not touched.
void Injector::teardown() {
  // Copies: pre-destroy methods may call back into this injector.
  auto mappings = _mappings;
  for (auto& [id, mapping] : mappings)
    if (auto provider = mapping->getProvider()) provider->destroy();
  // Copied only now, so that objects added or removed while the providers were destroyed are
  // accounted for.
  auto managed = _managedObjects;
  for (auto& object : managed)
    if (object) destroyInstance(object, false);
  _managedObjects.clear();
  _managedIndex.clear();
  // The tables are emptied after the pre-destroy calls, so a lookup made from one of those can
  // still find its entry.
  _providerMappings.clear();
  _mappings.clear();
  _mappingsInProcess.clear();
  _fallbackProvider = nullptr;
  _blockParentFallbackProvider = false;
}

// The child takes this injector's domain unless given another. No reference to it is kept here, so
// the caller owns it.
std::shared_ptr<Injector> Injector::createChildInjector(std::shared_ptr<mvc::ApplicationDomain> applicationDomain_) {
  auto child = std::make_shared<Injector>();
  child->applicationDomain(applicationDomain_ ? std::move(applicationDomain_) : _applicationDomain);
  child->parentInjector(this);
  return child;
}

void Injector::addTypeDescription(ClassRef type, std::shared_ptr<TypeDescription> description) {
  _classDescriptor->addDescription(type, std::move(description));
}

std::shared_ptr<TypeDescription> Injector::getTypeDescription(ClassRef type) {
  return _reflector->describeInjections(type);
}

void Injector::prepareDescription(ClassRef type) {
  if (type) describe(type);
}

bool Injector::hasMapping(ClassRef type, const std::string& name) {
  return getProvider(mappingIdOf(type, name)) != nullptr;
}

bool Injector::hasSingletonMapping(ClassRef type, const std::string& name) {
  ProviderPtr provider = getProvider(mappingIdOf(type, name));
  // Casting a null provider gives null, so an id without a provider yields false.
  return dynamic_cast<dependencyproviders::SingletonProvider*>(provider.get()) != nullptr;
}

bool Injector::hasDirectMapping(ClassRef type, const std::string& name) const {
  return _mappings.count(mappingIdOf(type, name)) > 0;
}

bool Injector::canBeInstantiated(ClassRef type) {
  if (!type) return false;
  const auto& description = describe(type);
  return description && description->ctor;
}

// Walks from this injector to the root and returns the first plain entry. A soft entry is only
// remembered, so a plain one further up wins, and a later soft one replaces an earlier one. With
// soft A here and soft B in the parent, B is returned; a plain C in the grandparent would beat
// both.
Injector::ProviderPtr Injector::getProvider(const std::string& mappingId, bool fallbackToDefault) {
  // Points into a provider table; nothing in the loop changes the tables, so it stays valid until
  // the copy is returned.
  const ProviderPtr* soft = nullptr;
  for (Injector* injector = this; injector; injector = injector->_parentInjector) {
    auto it = injector->_providerMappings.find(mappingId);
    if (it == injector->_providerMappings.end()) continue;
    const ProviderEntry& entry = it->second;
    if (entry.kind == EntryKind::Soft) {
      soft = &entry.provider;
      continue;
    }
    // A local entry answers only requests that start at its own injector; for a child the search
    // goes on above it.
    if (entry.kind == EntryKind::Local && injector != this) continue;
    return entry.provider;
  }
  // Soft entries come after plain ones but before fallback providers.
  if (soft) return *soft;
  if (!fallbackToDefault) return nullptr;
  return getDefaultProvider(mappingId, true);
}

Injector::ProviderPtr Injector::getDefaultProvider(const std::string& mappingId, bool consultParents) {
  const auto& base = baseTypes();
  // Built-in types without a name never reach a fallback: "String|" gives null here, while
  // "String|title" may still be answered.
  if (std::find(base.begin(), base.end(), mappingId) != base.end()) return nullptr;
  // This call is made for plain queries such as satisfies() and hasMapping() too, so it does not
  // mean that a value will be requested next.
  if (_fallbackProvider && _fallbackProvider->prepareNextRequest(mappingId)) return _fallbackProvider;
  // A parent's fallback answers too, unless this injector blocks it.
  if (consultParents && !_blockParentFallbackProvider && _parentInjector)
    return _parentInjector->getDefaultProvider(mappingId, true);
  return nullptr;
}

// Marks the id as in process while listeners run. A PRE_MAPPING_CREATE listener that maps the same
// id finds no mapping yet and lands here again, where the mark stops it with an error instead of
// endless recursion. Other ids can be mapped freely.
InjectionMapping& Injector::createMapping(ClassRef type, const std::string& name, const std::string& mappingId) {
  if (_mappingsInProcess.count(mappingId))
    throw errors::InjectorError("Can't change a mapping from inside a listener to it's creation event");
  _mappingsInProcess[mappingId] = true;
  std::shared_ptr<InjectionMapping> mapping;
  try {
    if (hasEventListener(MappingEvent::PRE_MAPPING_CREATE)) {
      MappingEvent e(MappingEvent::PRE_MAPPING_CREATE, type, name, nullptr);
      dispatchEvent(e);
    }
    mapping = std::make_shared<InjectionMapping>(*this, type, name, mappingId);
    // Stored before POST_MAPPING_CREATE, so a listener that calls map() for this id gets this
    // mapping.
    _mappings[mappingId] = mapping;
    // Sealed while listeners run, so unmap() refuses it; the key returned is needed to unseal it
    // again.
    foundation::Object* key = mapping->seal();
    try {
      if (hasEventListener(MappingEvent::POST_MAPPING_CREATE)) {
        MappingEvent e(MappingEvent::POST_MAPPING_CREATE, type, name, mapping.get());
        dispatchEvent(e);
      }
    } catch (...) {
      mapping->unseal(key);
      throw;
    }
    _mappingsInProcess.erase(mappingId);
    mapping->unseal(key);
  } catch (...) {
    // A throwing listener must not leave the id blocked for good.
    _mappingsInProcess.erase(mappingId);
    throw;
  }
  // The table owns the mapping, so callers should not keep the reference beyond unmap() or
  // teardown().
  return *mapping;
}

void Injector::applyInjectionPoints(const foundation::ObjectPtr& target, ClassRef targetType,
                                    const TypeDescription& description) {
  if (!target) throw errors::InjectorError("Can't inject into no object");
  if (hasEventListener(InjectionEvent::PRE_CONSTRUCT)) {
    InjectionEvent e(InjectionEvent::PRE_CONSTRUCT, target, targetType);
    dispatchEvent(e);
  }
  // The points form a linked list and are applied in its order.
  for (typedescriptions::InjectionPoint* p = description.injectionPoints.get(); p; p = p->next.get())
    p->applyInjection(*target, targetType, *this);
  // Comes after the points, so an object whose injection throws is not kept, and before
  // POST_CONSTRUCT, so listeners already see it as managed.
  if (description.preDestroyMethods) manage(target);
  if (hasEventListener(InjectionEvent::POST_CONSTRUCT)) {
    InjectionEvent e(InjectionEvent::POST_CONSTRUCT, target, targetType);
    dispatchEvent(e);
  }
}

// Replaces the entry of the id; a null provider removes it. The casts are done here, once per
// change, so getProvider() only compares the kind.
void Injector::setProviderEntry(const std::string& mappingId, ProviderPtr provider) {
  if (!provider) {
    _providerMappings.erase(mappingId);
    return;
  }
  EntryKind kind = EntryKind::Plain;
  if (dynamic_cast<dependencyproviders::LocalOnlyProvider*>(provider.get()))
    kind = EntryKind::Local;
  else if (dynamic_cast<dependencyproviders::SoftDependencyProvider*>(provider.get()))
    kind = EntryKind::Soft;
  _providerMappings[mappingId] = ProviderEntry{std::move(provider), kind};
}

bool Injector::hasProviderEntry(const std::string& mappingId) const { return _providerMappings.count(mappingId) > 0; }

// Reads this injector's own table, without parents or fallbacks.
Injector::ProviderPtr Injector::providerEntry(const std::string& mappingId) const {
  auto it = _providerMappings.find(mappingId);
  return it == _providerMappings.end() ? nullptr : it->second.provider;
}

std::shared_ptr<TypeDescription> Injector::describe(ClassRef type) {
  return _classDescriptor->getDescription(type);
}

// Injecting into an object again does not list it twice, so teardown() runs its pre-destroy
// methods once. The list holds a strong reference, which keeps the object alive until it is
// unmanaged or torn down.
void Injector::manage(const foundation::ObjectPtr& object) {
  if (_managedIndex.count(object.get())) return;
  // The size before the push is the position the object is about to take.
  _managedIndex.emplace(object.get(), _managedObjects.size());
  _managedObjects.push_back(object);
}

void Injector::unmanage(const foundation::Object* object) {
  auto it = _managedIndex.find(object);
  if (it == _managedIndex.end()) return;
  // Erasing the element would shift the positions stored in _managedIndex for the objects behind
  // it.
  _managedObjects[it->second] = nullptr;
  _managedIndex.erase(it);
  // Compact once holes outnumber the live entries.
  if (_managedObjects.size() > 16 && _managedIndex.size() * 2 < _managedObjects.size()) {
    // With 20 slots, 9 live entries are packed (18 < 20) and 10 are not. Packing keeps the order,
    // which teardown() follows.
    std::vector<foundation::ObjectPtr> live;
    live.reserve(_managedIndex.size());
    for (auto& o : _managedObjects)
      if (o) {
        // Must come before the move, which empties o, and before the push, while live.size() is
        // still the new position.
        _managedIndex[o.get()] = live.size();
        live.push_back(std::move(o));
      }
    _managedObjects = std::move(live);
  }
}

// For the id "Foo|" without a fallback provider the text reads "No mapping found for request Foo|
// and the injector has no fallbackProvider."
void Injector::throwMissingMapping(const std::string& mappingId) const {
  std::string reason = _fallbackProvider
                           ? "the fallbackProvider, '" + _fallbackProvider->toString() +
                                 "', was unable to fulfill this request."
                           : std::string("the injector has no fallbackProvider.");
  throw errors::InjectorMissingMappingError("No mapping found for request " + mappingId + " and " + reason);
}

}  // namespace inject
