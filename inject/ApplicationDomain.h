#pragma once
#include <memory>
#include <string_view>

#include "foundation/Object.h"
#include "inject/reflection/ClassInfo.h"

// Lives with the injector library because injectors keep and hand on one; it
// belongs to the mvc namespace.
namespace mvc {

// A scope of class definitions; all classes resolve through the ClassRegistry.
class ApplicationDomain : public foundation::Object {
 public:
  static const std::shared_ptr<ApplicationDomain>& currentDomain();

  // No parent means the current domain.
  explicit ApplicationDomain(std::shared_ptr<ApplicationDomain> parentDomain = nullptr);
  ~ApplicationDomain() override;

  inject::ClassRef getDefinition(std::string_view name) const;
  bool hasDefinition(std::string_view name) const;

  std::shared_ptr<ApplicationDomain> parentDomain;

 private:
  struct RootTag {};
  explicit ApplicationDomain(RootTag);
};

}  // namespace mvc
