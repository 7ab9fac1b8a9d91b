#pragma once
#include "foundation/Object.h"
#include "inject/dependencyproviders/DependencyProvider.h"

namespace inject::dependencyproviders {

// A new instance of the response type on every request, made by the active
// injector.
class ClassProvider : public foundation::Object, public DependencyProvider {
 public:
  explicit ClassProvider(ClassRef responseType);
  foundation::Value apply(ClassRef targetType, Injector& activeInjector,
                          const InjectParameters* injectParameters) override;
  void destroy() override {}

 private:
  ClassRef _responseType;
};

}  // namespace inject::dependencyproviders
