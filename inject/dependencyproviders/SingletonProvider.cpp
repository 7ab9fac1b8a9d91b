/*
 * Creates one object lazily and returns it for later requests until destroy is called. The first
 * apply builds it through the creating injector, whichever injector asked, so its dependencies
 * don't vary with the requester. An empty response means not yet made or already destroyed, and
 * the two flags tell these cases apart.
 */
#include "inject/dependencyproviders/SingletonProvider.h"

#include "inject/Injector.h"
#include "inject/errors/InjectorError.h"

namespace inject::dependencyproviders {

SingletonProvider::SingletonProvider(ClassRef responseType, Injector* creatingInjector)
    : _responseType(responseType), _creatingInjector(creatingInjector) {}

SingletonProvider::~SingletonProvider() = default;

foundation::Value SingletonProvider::apply(ClassRef, Injector&, const InjectParameters*) {
  if (_response.isNone()) {
    if (_destroyed)
      throw errors::InjectorError("Forbidden usage of unmapped singleton provider for type " +
                                  (_responseType ? _responseType->name() : std::string("null")));
    // Asked again while being made (a dependency cycle): each request would
    // start another instance without end.
    if (_creating)
      throw errors::InjectorError("Circular dependency: the singleton " +
                                  (_responseType ? _responseType->name() : std::string("null")) +
                                  " was requested while it was being created");
    // A failed creation leaves the provider empty, to be tried again.
    _creating = true;
    foundation::ObjectPtr made;
    try {
      made = createResponse(*_creatingInjector);
    } catch (...) {
      // Must be reset before rethrowing, or the next request would be reported as a circular
      // dependency.
      _creating = false;
      throw;
    }
    _creating = false;
    _response = foundation::Value(std::move(made));
  }
  return _response;
}

foundation::ObjectPtr SingletonProvider::createResponse(Injector& injector) {
  return injector.instantiateUnmapped(_responseType);
}

void SingletonProvider::destroy() {
  _destroyed = true;
  if (!_response.isNone() && _creatingInjector) {
    // The local pointer keeps the object alive while the injector destroys it.
    foundation::ObjectPtr object = _response.asObject();
    if (object && _creatingInjector->hasManagedInstance(object.get())) _creatingInjector->destroyInstance(object, true);
  }
  // Cleared only after the injector has been used above; later requests hit the destroyed check
  // before reaching this pointer.
  _creatingInjector = nullptr;
  _response = foundation::Value();
}

}  // namespace inject::dependencyproviders
