/*
 * Returns the same stored value to every requester. On destroy, the value is handed to the
 * injector for destruction only if one was given and it manages the object; either way both fields
 * are cleared, so a second destroy does nothing and later requests get an empty value.
 */
#include "inject/dependencyproviders/ValueProvider.h"

#include "inject/Injector.h"

namespace inject::dependencyproviders {

ValueProvider::ValueProvider(foundation::Value value, Injector* creatingInjector)
    : _value(std::move(value)), _creatingInjector(creatingInjector) {}

ValueProvider::~ValueProvider() = default;

foundation::Value ValueProvider::apply(ClassRef, Injector&, const InjectParameters*) { return _value; }

void ValueProvider::destroy() {
  if (!_value.isNone() && _creatingInjector) {
    foundation::ObjectPtr object = _value.asObject();
    if (object && _creatingInjector->hasManagedInstance(object.get())) _creatingInjector->destroyInstance(object, true);
  }
  _value = foundation::Value();
  _creatingInjector = nullptr;
}

}  // namespace inject::dependencyproviders
