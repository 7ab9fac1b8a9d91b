/*
 * Swaps the injector on the way to the inner provider: the one passed to apply is ignored and the
 * stored, non-owned pointer is dereferenced, so it must be non-null and outlive its use here.
 */
#include "inject/dependencyproviders/InjectorUsingProvider.h"

namespace inject::dependencyproviders {

InjectorUsingProvider::InjectorUsingProvider(Injector* injector_, std::shared_ptr<DependencyProvider> provider_)
    : ForwardingProvider(std::move(provider_)), injector(injector_) {}

foundation::Value InjectorUsingProvider::apply(ClassRef targetType, Injector&,
                                               const InjectParameters* injectParameters) {
  return provider->apply(targetType, *injector, injectParameters);
}

}  // namespace inject::dependencyproviders
