#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "foundation/Callback.h"
#include "foundation/Object.h"

namespace tween::core {
class Animation;
}

namespace tween {

// What a tween moves, and its key in the lookup of tweens by target: an
// object (compared by identity, watched through a weak reference so that a
// tween never keeps its target alive nor writes to a dead one) or a callback
// (a delayed call; compared as the same method on the same object, so a
// callback made afresh finds the calls of an earlier one).
class TweenTarget {
 public:
  TweenTarget() = default;
  TweenTarget(std::nullptr_t) {}
  TweenTarget(foundation::Object* object);
  template <class T>
    requires(std::is_convertible_v<T*, foundation::Object*> && !std::is_convertible_v<T*, core::Animation*>)
  TweenTarget(const std::shared_ptr<T>& object) : TweenTarget(static_cast<foundation::Object*>(object.get())) {}
  template <class Sig>
  TweenTarget(const foundation::Callback<Sig>& callback) {
    if (!callback) return;
    _kind = Kind::Callback;
    _callback = std::make_shared<const foundation::Callback<Sig>>(callback);
    _signature = &signatureTag<Sig>;
    _equal = [](const void* a, const void* b) {
      return *static_cast<const foundation::Callback<Sig>*>(a) == *static_cast<const foundation::Callback<Sig>*>(b);
    };
    _hash = callback.hash() ^ std::hash<const void*>{}(_signature);
  }

  bool isNull() const { return _kind == Kind::None; }
  bool isCallback() const { return _kind == Kind::Callback; }
  // The target object, or null for callbacks and for an object that is gone.
  foundation::Object* object() const {
    if (_kind != Kind::Object || (_owned && _weak.expired())) return nullptr;
    return _raw;
  }
  // The callback of a delayed call, when the signature matches.
  template <class Sig>
  const foundation::Callback<Sig>* callback() const {
    if (_kind != Kind::Callback || _signature != &signatureTag<Sig>) return nullptr;
    return static_cast<const foundation::Callback<Sig>*>(_callback.get());
  }

  bool operator==(const TweenTarget& other) const;
  std::size_t hash() const { return _hash; }

  struct Hash {
    std::size_t operator()(const TweenTarget& t) const { return t.hash(); }
  };

 private:
  enum class Kind { None, Object, Callback };
  template <class Sig>
  static inline const char signatureTag = 0;

  Kind _kind = Kind::None;
  foundation::Object* _raw = nullptr;
  std::weak_ptr<foundation::Object> _weak;
  bool _owned = false;
  std::shared_ptr<const void> _callback;
  const void* _signature = nullptr;
  bool (*_equal)(const void*, const void*) = nullptr;
  std::size_t _hash = 0;
};

}  // namespace tween
