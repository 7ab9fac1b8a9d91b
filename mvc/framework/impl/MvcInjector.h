/*
 * Joins two bases in one object: the library's Injector and the framework's IInjector, so that
 * code holding either one works with the same mappings. The overrides take a class handle and a
 * name, while the templates turn a type into its handle with classOf, forward to the matching
 * override and cast the result where there is one. The templates are declared again here because a
 * name declared in a class hides the same name in its bases.
 */
#pragma once
#include "inject/Injector.h"
#include "mvc/framework/api/IInjector.h"

namespace mvc::framework::impl {

// The injector of a context: the library's Injector, reachable through the
// framework's IInjector, with children made by createChild.
class MvcInjector : public inject::Injector, public api::IInjector {
 public:
  MvcInjector();
  ~MvcInjector() override;

  // Getter and setter share one name here and below; passing an argument selects the setter.
  api::IInjector* parent() const override;
  void parent(api::IInjector* value) override;
  // A new injector with the given domain (ours when none) and us as parent.
  std::shared_ptr<MvcInjector> createChild(std::shared_ptr<ApplicationDomain> applicationDomain = nullptr) override;

  const std::shared_ptr<ApplicationDomain>& applicationDomain() const override;
  void applicationDomain(std::shared_ptr<ApplicationDomain> value) override;
  const std::shared_ptr<inject::dependencyproviders::FallbackDependencyProvider>& fallbackProvider() const override;
  void fallbackProvider(std::shared_ptr<inject::dependencyproviders::FallbackDependencyProvider> value) override;
  bool blockParentFallbackProvider() const override;
  void blockParentFallbackProvider(bool value) override;

  void addTypeDescription(inject::ClassRef type,
                          std::shared_ptr<inject::typedescriptions::TypeDescription> description) override;
  std::shared_ptr<inject::typedescriptions::TypeDescription> getTypeDescription(inject::ClassRef type) override;
  // Default arguments of a virtual function come from the static type the call is made through, so
  // the defaults in this class and those in its bases have to agree.
  bool hasMapping(inject::ClassRef type, const std::string& name = std::string()) override;
  bool hasDirectMapping(inject::ClassRef type, const std::string& name = std::string()) const override;
  inject::mapping::InjectionMapping& map(inject::ClassRef type, const std::string& name = std::string()) override;
  void unmap(inject::ClassRef type, const std::string& name = std::string()) override;
  bool satisfies(inject::ClassRef type, const std::string& name = std::string()) override;
  bool satisfiesDirectly(inject::ClassRef type, const std::string& name = std::string()) override;
  inject::mapping::InjectionMapping& getMapping(inject::ClassRef type, const std::string& name = std::string(),
                                                bool parentInjectors = false) override;
  void injectInto(const foundation::ObjectPtr& target) override;
  foundation::Value getInstance(inject::ClassRef type, const std::string& name = std::string(),
                                inject::ClassRef targetType = nullptr) override;
  foundation::Value getOrCreateNewInstance(inject::ClassRef type) override;
  foundation::ObjectPtr instantiateUnmapped(inject::ClassRef type) override;
  void destroyInstance(const foundation::ObjectPtr& object, bool removeFromDic) override;
  void teardown() override;

  // The typed shortcuts of both bases.
  template <class T>
  inject::mapping::InjectionMapping& map(const std::string& name = std::string()) {
    // T appears in no parameter and so cannot be deduced; a call with a class handle therefore
    // picks the override and does not recurse into this template.
    return map(inject::reflection::classOf<T>(), name);
  }
  template <class T>
  void unmap(const std::string& name = std::string()) {
    unmap(inject::reflection::classOf<T>(), name);
  }
  template <class T>
  std::shared_ptr<T> getInstance(const std::string& name = std::string()) {
    // The call depends on T, so the template keyword is needed for the compiler to read as<T> as a
    // template. The target type stays at its null default.
    return getInstance(inject::reflection::classOf<T>(), name).template as<T>();
  }
  template <class T>
  std::shared_ptr<T> getOrCreateNewInstance() {
    return getOrCreateNewInstance(inject::reflection::classOf<T>()).template as<T>();
  }
  template <class T>
  std::shared_ptr<T> instantiateUnmapped() {
    // This override answers with an ObjectPtr and not a Value, so the cast is done here; an object
    // that is not a T gives a null pointer.
    return std::dynamic_pointer_cast<T>(instantiateUnmapped(inject::reflection::classOf<T>()));
  }
  template <class T>
  bool hasMapping(const std::string& name = std::string()) {
    return hasMapping(inject::reflection::classOf<T>(), name);
  }
  template <class T>
  bool hasDirectMapping(const std::string& name = std::string()) const {
    // Can be asked of a const injector, unlike hasMapping, because the override it calls is const.
    return hasDirectMapping(inject::reflection::classOf<T>(), name);
  }
};

}  // namespace mvc::framework::impl
