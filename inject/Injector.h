#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/ClassInfo.h"
#include "inject/reflection/ClassOf.h"

namespace mvc {
class ApplicationDomain;
}

namespace inject {

namespace dependencyproviders {
class DependencyProvider;
class FallbackDependencyProvider;
}  // namespace dependencyproviders
namespace mapping {
class InjectionMapping;
}
namespace reflection {
class DescribeTypeRTTIReflector;
}
namespace typedescriptions {
class TypeDescription;
}
namespace utils {
class TypeDescriptor;
}

// The dependency-injection container. Maps a type and name (a mapping id:
// class name, "|", name) to a provider, answers requests for it, creates
// objects through their constructor injection point, fills their injected
// fields, calls their injected and post-construct methods, and runs their
// pre-destroy methods when torn down. A request this injector cannot answer
// goes to its parent. Reports its work as events to its listeners.
class Injector : public foundation::events::EventDispatcher {
 public:
  using ProviderPtr = std::shared_ptr<dependencyproviders::DependencyProvider>;
  using DescriptionCache = std::unordered_map<ClassRef, std::shared_ptr<typedescriptions::TypeDescription>>;

  Injector();
  ~Injector() override;

  // Non-owning: the parent outlives its children.
  Injector* parentInjector() const { return _parentInjector; }
  virtual void parentInjector(Injector* parent) { _parentInjector = parent; }
  const std::shared_ptr<mvc::ApplicationDomain>& applicationDomain() const { return _applicationDomain; }
  // None stores the current domain.
  void applicationDomain(std::shared_ptr<mvc::ApplicationDomain> domain);
  const std::shared_ptr<dependencyproviders::FallbackDependencyProvider>& fallbackProvider() const {
    return _fallbackProvider;
  }
  void fallbackProvider(std::shared_ptr<dependencyproviders::FallbackDependencyProvider> provider);
  bool blockParentFallbackProvider() const { return _blockParentFallbackProvider; }
  void blockParentFallbackProvider(bool value) { _blockParentFallbackProvider = value; }

  mapping::InjectionMapping& map(ClassRef type, const std::string& name = std::string());
  void unmap(ClassRef type, const std::string& name = std::string());
  bool satisfies(ClassRef type, const std::string& name = std::string());
  bool satisfiesDirectly(ClassRef type, const std::string& name = std::string());
  mapping::InjectionMapping& getMapping(ClassRef type, const std::string& name = std::string(),
                                        bool parentInjectors = false);
  bool hasManagedInstance(const foundation::Object* object) const;
  void injectInto(const foundation::ObjectPtr& target);
  // The value for the id; throws InjectorMissingMappingError without a
  // provider.
  foundation::Value getInstance(ClassRef type, const std::string& name = std::string(), ClassRef targetType = nullptr);
  foundation::Value getOrCreateNewInstance(ClassRef type);
  // A new, injected instance of the class, whatever is mapped.
  foundation::ObjectPtr instantiateUnmapped(ClassRef type);
  void destroyInstance(const foundation::ObjectPtr& object, bool removeFromDic);
  void teardown();
  std::shared_ptr<Injector> createChildInjector(std::shared_ptr<mvc::ApplicationDomain> applicationDomain = nullptr);
  void addTypeDescription(ClassRef type, std::shared_ptr<typedescriptions::TypeDescription> description);
  // The reflector's description of the class.
  std::shared_ptr<typedescriptions::TypeDescription> getTypeDescription(ClassRef type);
  // Describes the class now, as its first creation or injection would: the
  // descriptions are kept for the process, so a class a level makes only
  // late in play can be read while the level is set up.
  void prepareDescription(ClassRef type);
  bool hasMapping(ClassRef type, const std::string& name = std::string());
  bool hasSingletonMapping(ClassRef type, const std::string& name = std::string());
  bool hasDirectMapping(ClassRef type, const std::string& name = std::string()) const;
  bool canBeInstantiated(ClassRef type);
  ProviderPtr getProvider(const std::string& mappingId, bool fallbackToDefault = true);
  ProviderPtr getDefaultProvider(const std::string& mappingId, bool consultParents);
  mapping::InjectionMapping& createMapping(ClassRef type, const std::string& name, const std::string& mappingId);
  void applyInjectionPoints(const foundation::ObjectPtr& target, ClassRef targetType,
                            const typedescriptions::TypeDescription& description);

  // Shared by every injector made afterwards.
  static std::shared_ptr<DescriptionCache>& INJECTION_POINTS_CACHE();
  static void purgeInjectionPointsCache();
  static std::vector<std::string> initBaseTypeMappingIds(const std::vector<ClassRef>& types);
  // The ids of the built-in types without a name ("String|", ...).
  static const std::vector<std::string>& baseTypes();
  // Mapping id of a type and name.
  static std::string mappingIdOf(ClassRef type, const std::string& name);

  // Typed shortcuts over the registry's classOf<T>().
  template <class T>
  mapping::InjectionMapping& map(const std::string& name = std::string()) {
    return map(reflection::classOf<T>(), name);
  }
  template <class T>
  void unmap(const std::string& name = std::string()) {
    unmap(reflection::classOf<T>(), name);
  }
  template <class T>
  std::shared_ptr<T> getInstance(const std::string& name = std::string()) {
    return getInstance(reflection::classOf<T>(), name).template as<T>();
  }
  template <class T>
  std::shared_ptr<T> getOrCreateNewInstance() {
    return getOrCreateNewInstance(reflection::classOf<T>()).template as<T>();
  }
  template <class T>
  std::shared_ptr<T> instantiateUnmapped() {
    return std::dynamic_pointer_cast<T>(instantiateUnmapped(reflection::classOf<T>()));
  }
  template <class T>
  bool hasMapping(const std::string& name = std::string()) {
    return hasMapping(reflection::classOf<T>(), name);
  }
  template <class T>
  bool hasDirectMapping(const std::string& name = std::string()) const {
    return hasDirectMapping(reflection::classOf<T>(), name);
  }

 private:
  friend class mapping::InjectionMapping;

  // The provider entry of an id, with its outermost wrapper's kind noted so
  // that the walk up the tree needs no casts.
  enum class EntryKind : unsigned char { Plain, Soft, Local };
  struct ProviderEntry {
    ProviderPtr provider;
    EntryKind kind;
  };

  void setProviderEntry(const std::string& mappingId, ProviderPtr provider);
  bool hasProviderEntry(const std::string& mappingId) const;
  ProviderPtr providerEntry(const std::string& mappingId) const;
  std::shared_ptr<typedescriptions::TypeDescription> describe(ClassRef type);
  void manage(const foundation::ObjectPtr& object);
  void unmanage(const foundation::Object* object);
  [[noreturn]] void throwMissingMapping(const std::string& mappingId) const;

  Injector* _parentInjector = nullptr;
  std::shared_ptr<mvc::ApplicationDomain> _applicationDomain;
  std::unique_ptr<utils::TypeDescriptor> _classDescriptor;
  // Sorted by id, so teardown runs in a fixed order.
  std::map<std::string, std::shared_ptr<mapping::InjectionMapping>> _mappings;
  std::map<std::string, bool> _mappingsInProcess;
  // In the order managed; removal leaves a hole that is skipped.
  std::vector<foundation::ObjectPtr> _managedObjects;
  std::unordered_map<const foundation::Object*, std::size_t> _managedIndex;
  std::unique_ptr<reflection::DescribeTypeRTTIReflector> _reflector;
  std::shared_ptr<dependencyproviders::FallbackDependencyProvider> _fallbackProvider;
  bool _blockParentFallbackProvider = false;
  std::unordered_map<std::string, ProviderEntry> _providerMappings;
};

}  // namespace inject
