/*
 * Provides one root domain for the process and further domains with a parent. Lookups go straight
 * to the class registry, so the parent link does not affect them.
 */
#include "inject/ApplicationDomain.h"

#include "inject/reflection/ClassRegistry.h"

namespace mvc {

const std::shared_ptr<ApplicationDomain>& ApplicationDomain::currentDomain() {
  // Uses the tag constructor because the public one, given no parent, would call currentDomain()
  // while this static is still being initialised.
  static const std::shared_ptr<ApplicationDomain> current(new ApplicationDomain(RootTag{}));
  return current;
}

ApplicationDomain::ApplicationDomain(RootTag) {}

ApplicationDomain::ApplicationDomain(std::shared_ptr<ApplicationDomain> parentDomain_)
    : parentDomain(parentDomain_ ? std::move(parentDomain_) : currentDomain()) {}

ApplicationDomain::~ApplicationDomain() = default;

inject::ClassRef ApplicationDomain::getDefinition(std::string_view name) const {
  return inject::reflection::ClassRegistry::instance().resolve(name);
}

bool ApplicationDomain::hasDefinition(std::string_view name) const { return getDefinition(name) != nullptr; }

}  // namespace mvc
