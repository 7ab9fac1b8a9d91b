#pragma once
#include "foundation/Object.h"
#include "inject/dependencyproviders/DependencyProvider.h"

namespace mvc::framework::impl {

// Answers with an object it does not own: a context maps itself and its own
// injector this way, which a value mapping (an owning one) would turn into
// an ownership cycle.
class ReferenceProvider : public foundation::Object, public inject::dependencyproviders::DependencyProvider {
 public:
  explicit ReferenceProvider(foundation::Object* object);

  foundation::Value apply(inject::ClassRef targetType, inject::Injector& activeInjector,
                          const inject::InjectParameters* injectParameters) override;
  void destroy() override;

  // A Value for an object: sharing ownership when it has an owner, else a
  // reference that owns nothing.
  static foundation::Value referenceTo(foundation::Object* object);

 private:
  foundation::Object* _object;
};

}  // namespace mvc::framework::impl
