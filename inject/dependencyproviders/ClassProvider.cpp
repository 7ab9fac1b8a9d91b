/*
 * Makes a new object per request by asking the injector passed to apply, so a child injector
 * builds it with its own mappings; nothing is cached.
 */
#include "inject/dependencyproviders/ClassProvider.h"

#include "inject/Injector.h"

namespace inject::dependencyproviders {

ClassProvider::ClassProvider(ClassRef responseType) : _responseType(responseType) {}

foundation::Value ClassProvider::apply(ClassRef, Injector& activeInjector, const InjectParameters*) {
  return foundation::Value(activeInjector.instantiateUnmapped(_responseType));
}

}  // namespace inject::dependencyproviders
