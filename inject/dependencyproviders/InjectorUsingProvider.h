#pragma once
#include <memory>

#include "inject/dependencyproviders/ForwardingProvider.h"

namespace inject::dependencyproviders {

// Answers through its own injector instead of the one asked.
class InjectorUsingProvider : public ForwardingProvider {
 public:
  InjectorUsingProvider(Injector* injector, std::shared_ptr<DependencyProvider> provider);
  foundation::Value apply(ClassRef targetType, Injector& activeInjector,
                          const InjectParameters* injectParameters) override;

  Injector* injector;
};

}  // namespace inject::dependencyproviders
