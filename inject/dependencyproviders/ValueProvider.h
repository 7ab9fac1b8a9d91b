#pragma once
#include "foundation/Object.h"
#include "foundation/Value.h"
#include "inject/dependencyproviders/DependencyProvider.h"

namespace inject::dependencyproviders {

// A fixed value. With a creating injector (destroy-on-unmap), destroying the
// provider runs the value's pre-destroy methods when that injector manages it.
class ValueProvider : public foundation::Object, public DependencyProvider {
 public:
  explicit ValueProvider(foundation::Value value, Injector* creatingInjector = nullptr);
  ~ValueProvider() override;
  foundation::Value apply(ClassRef targetType, Injector& activeInjector,
                          const InjectParameters* injectParameters) override;
  void destroy() override;

 private:
  foundation::Value _value;
  Injector* _creatingInjector;
};

}  // namespace inject::dependencyproviders
