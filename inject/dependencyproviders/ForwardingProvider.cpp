/*
 * Passes requests and destruction straight to the wrapped provider, which must not be null since
 * neither call checks it.
 */
#include "inject/dependencyproviders/ForwardingProvider.h"

namespace inject::dependencyproviders {

ForwardingProvider::ForwardingProvider(std::shared_ptr<DependencyProvider> provider_) : provider(std::move(provider_)) {}

ForwardingProvider::~ForwardingProvider() = default;

foundation::Value ForwardingProvider::apply(ClassRef targetType, Injector& activeInjector,
                                            const InjectParameters* injectParameters) {
  return provider->apply(targetType, activeInjector, injectParameters);
}

// Destroys the wrapped provider itself, not merely this wrapper's share of it.
void ForwardingProvider::destroy() { provider->destroy(); }

}  // namespace inject::dependencyproviders
