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

void TweenTarget::assign(const TweenTarget& other) {
  _kind = other._kind;
  _raw = other._raw;
  _weak = other._weak;
  _owned = other._owned;
  _ops = other._ops;
  _hash = other._hash;
  if (other._callback) {
    _ops->copy(_slot, other._callback);
    _callback = _slot;
  }
}

bool TweenTarget::operator==(const TweenTarget& other) const {
  if (_kind != other._kind) return false;
  switch (_kind) {
    case Kind::None: return true;
    case Kind::Object: return _raw == other._raw;
    case Kind::Callback: return _ops == other._ops && _ops->equal(_callback, other._callback);
  }
  return false;
}

}  // namespace tween
