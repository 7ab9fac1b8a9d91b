#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "inject/mapping/UnsealedMapping.h"
#include "inject/reflection/ClassInfo.h"
#include "inject/reflection/ClassOf.h"

namespace inject {
class Injector;
}

namespace inject::mapping {

// One mapping of an injector: a type and name (its mapping id) and the way
// the id is answered. The provider in effect is the creating injector's
// provider entry for the id, wrapped as the soft, local and
// overriding-injector flags say.
class InjectionMapping : public foundation::Object, public UnsealedMapping {
 public:
  InjectionMapping(Injector& creatingInjector, ClassRef type, std::string name, std::string mappingId);
  ~InjectionMapping() override;

  InjectionMapping& asSingleton(bool initializeImmediately = false) override;
  InjectionMapping& toType(ClassRef type) override;
  // The class given to toType or toSingleton, else none.
  ClassRef getMappingType() const { return _mappingType; }
  InjectionMapping& toSingleton(ClassRef type, bool initializeImmediately = false) override;
  InjectionMapping& toValue(const foundation::Value& value, bool autoInject = false,
                            bool destroyOnUnmap = false) override;
  InjectionMapping& toProvider(std::shared_ptr<dependencyproviders::DependencyProvider> provider) override;
  // Shares the provider of the creating injector's own mapping of (type, name).
  InjectionMapping& toProviderOf(ClassRef type, const std::string& name = std::string()) override;
  InjectionMapping& softly() override;
  InjectionMapping& locally() override;
  // The key that unseals: the mapping itself.
  foundation::Object* seal() override;
  InjectionMapping& unseal(const foundation::Object* key);
  bool isSealed() const { return _sealed; }
  bool hasProvider() const;
  // The provider with its soft / local / injector wrappers taken off.
  std::shared_ptr<dependencyproviders::DependencyProvider> getProvider() const;
  InjectionMapping& setInjector(Injector* injector) override;
  void mapProvider(std::shared_ptr<dependencyproviders::DependencyProvider> provider);
  [[noreturn]] void throwSealedError() const;
  void dispatchPreChangeEvent();
  void dispatchPostChangeEvent();

  // Typed shortcuts.
  template <class T>
  InjectionMapping& toType() {
    return toType(reflection::classOf<T>());
  }
  template <class T>
  InjectionMapping& toSingleton(bool initializeImmediately = false) {
    return toSingleton(reflection::classOf<T>(), initializeImmediately);
  }

  ClassRef type() const { return _type; }
  const std::string& name() const { return _name; }
  const std::string& mappingId() const { return _mappingId; }

 private:
  ClassRef _type;
  ClassRef _mappingType = nullptr;
  std::string _name;
  std::string _mappingId;
  Injector* _creatingInjector;
  bool _defaultProviderSet = true;
  Injector* _overridingInjector = nullptr;
  bool _soft = false;
  bool _local = false;
  bool _sealed = false;
};

}  // namespace inject::mapping
