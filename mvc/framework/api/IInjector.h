/*
 * Describes an injector in terms of class handles and type-erased values, because virtual methods
 * cannot be templates. Mappings are looked up by a class and a name, and map() returns the mapping
 * for the caller to complete. The templates at the end add typed access on top: they turn T into
 * its class handle and call the virtual methods, so an implementation overrides only the latter.
 */
#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "inject/reflection/ClassInfo.h"
#include "inject/reflection/ClassOf.h"

namespace mvc {
class ApplicationDomain;
}
namespace inject::dependencyproviders {
class FallbackDependencyProvider;
}
namespace inject::mapping {
class InjectionMapping;
}
namespace inject::typedescriptions {
class TypeDescription;
}
namespace mvc::framework::impl {
// Declared only, which is enough for the shared pointer that createChild returns and avoids an
// include cycle with the implementing class.
class MvcInjector;
}

namespace mvc::framework::api {

// The framework's view of an injector; MvcInjector implements it over the
// injector library's Injector.
class IInjector {
 public:
  virtual ~IInjector() = default;

  // A plain pointer: holding a parent this way does not keep it alive.
  virtual IInjector* parent() const = 0;
  virtual void parent(IInjector* value) = 0;
  virtual const std::shared_ptr<ApplicationDomain>& applicationDomain() const = 0;
  virtual void applicationDomain(std::shared_ptr<ApplicationDomain> value) = 0;
  virtual const std::shared_ptr<inject::dependencyproviders::FallbackDependencyProvider>& fallbackProvider()
      const = 0;
  virtual void fallbackProvider(std::shared_ptr<inject::dependencyproviders::FallbackDependencyProvider> value) = 0;
  virtual bool blockParentFallbackProvider() const = 0;
  virtual void blockParentFallbackProvider(bool value) = 0;

  virtual void addTypeDescription(inject::ClassRef type,
                                  std::shared_ptr<inject::typedescriptions::TypeDescription> description) = 0;
  virtual std::shared_ptr<inject::typedescriptions::TypeDescription> getTypeDescription(inject::ClassRef type) = 0;
  // Not const, unlike hasDirectMapping, so it cannot be called through a const injector.
  virtual bool hasMapping(inject::ClassRef type, const std::string& name = std::string()) = 0;
  virtual bool hasDirectMapping(inject::ClassRef type, const std::string& name = std::string()) const = 0;
  // The returned mapping still needs its provider: the extensions follow this call with toValue or
  // toSingleton.
  virtual inject::mapping::InjectionMapping& map(inject::ClassRef type, const std::string& name = std::string()) = 0;
  virtual void unmap(inject::ClassRef type, const std::string& name = std::string()) = 0;
  virtual bool satisfies(inject::ClassRef type, const std::string& name = std::string()) = 0;
  virtual bool satisfiesDirectly(inject::ClassRef type, const std::string& name = std::string()) = 0;
  // By default the search does not ask for the parent injectors; pass true to include them.
  virtual inject::mapping::InjectionMapping& getMapping(inject::ClassRef type, const std::string& name = std::string(),
                                                        bool parentInjectors = false) = 0;
  virtual void injectInto(const foundation::ObjectPtr& target) = 0;
  // The result is a Value, so the caller converts it to the expected type; the typed shortcut
  // below does that.
  virtual foundation::Value getInstance(inject::ClassRef type, const std::string& name = std::string(),
                                        inject::ClassRef targetType = nullptr) = 0;
  virtual foundation::Value getOrCreateNewInstance(inject::ClassRef type) = 0;
  virtual foundation::ObjectPtr instantiateUnmapped(inject::ClassRef type) = 0;
  virtual void destroyInstance(const foundation::ObjectPtr& object, bool removeFromDic) = 0;
  virtual void teardown() = 0;
  // Returns the concrete class rather than IInjector, with ownership shared with the caller.
  virtual std::shared_ptr<impl::MvcInjector> createChild(std::shared_ptr<ApplicationDomain> applicationDomain = nullptr) = 0;

  // Typed shortcuts.
  template <class T>
  std::shared_ptr<T> getInstance(const std::string& name = std::string()) {
    // Resolves to the virtual overload, since T cannot be deduced from these arguments. The word
    // template is needed because the expression depends on T; without it, the bracket after as
    // would be read as less-than.
    return getInstance(inject::reflection::classOf<T>(), name).template as<T>();
  }
  template <class T>
  inject::mapping::InjectionMapping& map(const std::string& name = std::string()) {
    // For example, map<Foo>("main") becomes map(classOf<Foo>(), "main"). A derived class that
    // overrides map hides this shortcut for calls on its own type unless it brings it back with a
    // using declaration.
    return map(inject::reflection::classOf<T>(), name);
  }
};

}  // namespace mvc::framework::api
