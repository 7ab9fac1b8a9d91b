#include "display/tween/TweenTarget.h"

namespace tween {

TweenTarget::TweenTarget(foundation::Object* object) {
  if (object == nullptr) return;
  _kind = Kind::Object;
  _raw = object;
  _weak = object->weak_from_this();
  // An object not held by a shared_ptr (none, or no longer) is used as it is.
  _owned = !_weak.expired();
  _hash = std::hash<const void*>{}(object);
}

bool TweenTarget::operator==(const TweenTarget& other) const {
  if (_kind != other._kind) return false;
  switch (_kind) {
    case Kind::None: return true;
    case Kind::Object: return _raw == other._raw;
    case Kind::Callback: return _signature == other._signature && _equal(_callback.get(), other._callback.get());
  }
  return false;
}

}  // namespace tween
