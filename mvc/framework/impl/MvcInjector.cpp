/*
 * Adapts inject::Injector to the api::IInjector interface. The bulk of the methods hand their
 * arguments to the base method of the same name. The code of its own is the reflection
 * registration, the conversion of the parent pointer between the two types, and createChild, which
 * links a new injector to this one.
 */
#include "mvc/framework/impl/MvcInjector.h"

#include "inject/reflection/ClassBuilder.h"

namespace mvc::framework::impl {

INJECT_INTERFACE(api::IInjector, "mvc.framework.api.IInjector", nullptr);
// Registered with the name of its base and a constructor that takes no arguments.
INJECT_EXTERNAL_CLASS(MvcInjector, "mvc.framework.impl.MvcInjector", "inject.Injector", nullptr).ctor<>();

MvcInjector::MvcInjector() = default;
MvcInjector::~MvcInjector() = default;

// The parent comes from the base as its own type, so this gives null both when there is no parent
// and when the parent does not implement api::IInjector.
api::IInjector* MvcInjector::parent() const { return dynamic_cast<api::IInjector*>(parentInjector()); }

// The base receives null for a null argument and also for an IInjector that is not an
// inject::Injector, since a failed pointer cast yields null without an error.
void MvcInjector::parent(api::IInjector* value) { parentInjector(dynamic_cast<inject::Injector*>(value)); }

std::shared_ptr<MvcInjector> MvcInjector::createChild(std::shared_ptr<ApplicationDomain> applicationDomain) {
  auto child = std::make_shared<MvcInjector>();
  // A null argument means that the child shares this injector's domain.
  child->applicationDomain(applicationDomain ? std::move(applicationDomain) : this->applicationDomain());
  // The child is given a bare pointer to this injector, so the caller must keep the parent alive
  // for as long as the child uses it.
  child->parentInjector(this);
  return child;
}

const std::shared_ptr<ApplicationDomain>& MvcInjector::applicationDomain() const {
  // The Injector:: prefix matters here and in the forwarding methods below: without it, the call
  // would find this class's own method and recurse without end.
  return Injector::applicationDomain();
}
void MvcInjector::applicationDomain(std::shared_ptr<ApplicationDomain> value) {
  Injector::applicationDomain(std::move(value));
}
const std::shared_ptr<inject::dependencyproviders::FallbackDependencyProvider>& MvcInjector::fallbackProvider()
    const {
  return Injector::fallbackProvider();
}
void MvcInjector::fallbackProvider(std::shared_ptr<inject::dependencyproviders::FallbackDependencyProvider> value) {
  Injector::fallbackProvider(std::move(value));
}
bool MvcInjector::blockParentFallbackProvider() const { return Injector::blockParentFallbackProvider(); }
void MvcInjector::blockParentFallbackProvider(bool value) { Injector::blockParentFallbackProvider(value); }

void MvcInjector::addTypeDescription(inject::ClassRef type,
                                     std::shared_ptr<inject::typedescriptions::TypeDescription> description) {
  Injector::addTypeDescription(type, std::move(description));
}
std::shared_ptr<inject::typedescriptions::TypeDescription> MvcInjector::getTypeDescription(inject::ClassRef type) {
  return Injector::getTypeDescription(type);
}
bool MvcInjector::hasMapping(inject::ClassRef type, const std::string& name) {
  return Injector::hasMapping(type, name);
}
bool MvcInjector::hasDirectMapping(inject::ClassRef type, const std::string& name) const {
  return Injector::hasDirectMapping(type, name);
}
inject::mapping::InjectionMapping& MvcInjector::map(inject::ClassRef type, const std::string& name) {
  return Injector::map(type, name);
}
void MvcInjector::unmap(inject::ClassRef type, const std::string& name) { Injector::unmap(type, name); }
bool MvcInjector::satisfies(inject::ClassRef type, const std::string& name) {
  return Injector::satisfies(type, name);
}
bool MvcInjector::satisfiesDirectly(inject::ClassRef type, const std::string& name) {
  return Injector::satisfiesDirectly(type, name);
}
inject::mapping::InjectionMapping& MvcInjector::getMapping(inject::ClassRef type, const std::string& name,
                                                           bool parentInjectors) {
  return Injector::getMapping(type, name, parentInjectors);
}
void MvcInjector::injectInto(const foundation::ObjectPtr& target) { Injector::injectInto(target); }
foundation::Value MvcInjector::getInstance(inject::ClassRef type, const std::string& name,
                                           inject::ClassRef targetType) {
  return Injector::getInstance(type, name, targetType);
}
foundation::Value MvcInjector::getOrCreateNewInstance(inject::ClassRef type) {
  return Injector::getOrCreateNewInstance(type);
}
// GuardsApprove makes this call on the injector it is given to create guards that are passed as
// classes.
foundation::ObjectPtr MvcInjector::instantiateUnmapped(inject::ClassRef type) {
  return Injector::instantiateUnmapped(type);
}
void MvcInjector::destroyInstance(const foundation::ObjectPtr& object, bool removeFromDic) {
  Injector::destroyInstance(object, removeFromDic);
}
// Only the base's teardown is called; this method does not itself visit injectors made by
// createChild.
void MvcInjector::teardown() { Injector::teardown(); }

}  // namespace mvc::framework::impl
