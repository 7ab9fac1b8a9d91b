/*
 * Base for wrappers that change how a provider is reached while leaving how the value is made to
 * the inner one. Wrappers can nest, and each call travels inward until a non-forwarding provider
 * answers.
 */
#pragma once
#include <memory>

#include "foundation/Object.h"
#include "inject/dependencyproviders/DependencyProvider.h"

namespace inject::dependencyproviders {

// Hands every request to an inner provider.
class ForwardingProvider : public foundation::Object, public DependencyProvider {
 public:
  explicit ForwardingProvider(std::shared_ptr<DependencyProvider> provider);
  ~ForwardingProvider() override;
  foundation::Value apply(ClassRef targetType, Injector& activeInjector,
                          const InjectParameters* injectParameters) override;
  void destroy() override;

  // Public so that InjectionMapping::getProvider can step through nested wrappers to the innermost
  // provider.
  std::shared_ptr<DependencyProvider> provider;
};

}  // namespace inject::dependencyproviders
