#pragma once
#include "foundation/Value.h"
#include "inject/InjectParameters.h"
#include "inject/reflection/ClassInfo.h"

namespace inject {
class Injector;
}

namespace inject::dependencyproviders {

// A way of producing the value for a mapping id.
class DependencyProvider {
 public:
  virtual ~DependencyProvider() = default;
  // targetType: the class being injected, or none; activeInjector: the
  // injector asked; injectParameters: the parameters of the asking point's
  // tag, or none.
  virtual foundation::Value apply(ClassRef targetType, Injector& activeInjector,
                                  const InjectParameters* injectParameters) = 0;
  virtual void destroy() = 0;
};

}  // namespace inject::dependencyproviders
