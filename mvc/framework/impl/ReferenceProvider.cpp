/*
 * Wraps raw object pointers in Values, without ownership or sharing an existing one. After
 * destroy, apply answers with an empty Value.
 */
#include "mvc/framework/impl/ReferenceProvider.h"

#include "foundation/Value.h"

namespace mvc::framework::impl {

ReferenceProvider::ReferenceProvider(foundation::Object* object) : _object(object) {}

foundation::Value ReferenceProvider::apply(inject::ClassRef, inject::Injector&, const inject::InjectParameters*) {
  return unowned(_object);
}

foundation::Value ReferenceProvider::unowned(foundation::Object* object) {
  if (!object) return foundation::Value();
  // Aliasing an empty owner gives a pointer with no control block, so the object must outlive
  // every copy.
  return foundation::Value(foundation::ObjectPtr(foundation::ObjectPtr(), object));
}

foundation::Value ReferenceProvider::referenceTo(foundation::Object* object) {
  if (!object) return foundation::Value();
  // lock gives null when no shared_ptr owns the object, where shared_from_this would throw.
  if (auto owned = object->weak_from_this().lock()) return foundation::Value(owned);
  return unowned(object);
}

void ReferenceProvider::destroy() { _object = nullptr; }

}  // namespace mvc::framework::impl
