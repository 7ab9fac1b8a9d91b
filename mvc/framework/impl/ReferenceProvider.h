#pragma once
#include "foundation/Object.h"
#include "inject/dependencyproviders/DependencyProvider.h"

namespace mvc::framework::impl {

// Answers with a reference that owns nothing: a context maps itself and its
// own injector this way. These are back references to the owner; a value
// mapping (an owning one) would make an ownership cycle of every object that
// keeps them.
class ReferenceProvider : public foundation::Object, public inject::dependencyproviders::DependencyProvider {
 public:
  explicit ReferenceProvider(foundation::Object* object);

  foundation::Value apply(inject::ClassRef targetType, inject::Injector& activeInjector,
                          const inject::InjectParameters* injectParameters) override;
  void destroy() override;

  // A Value holding a reference to the object that owns nothing.
  static foundation::Value unowned(foundation::Object* object);
  // A Value sharing ownership of the object when it has an owner, else one
  // that owns nothing (an object on the stack).
  static foundation::Value referenceTo(foundation::Object* object);

 private:
  foundation::Object* _object;
};

}  // namespace mvc::framework::impl
