#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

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
//
// A callback is held in place (a copy shares the callable, no block of its
// own). A key that only looks (`borrowing`) refers to the caller's callback
// and holds nothing: a kill by callback costs no allocation, and a copy of
// such a key (the lookup's own entry) holds the callback again.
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
    if (!refer(callback)) return;
    _callback = new (_slot) foundation::Callback<Sig>(callback);
  }
  // A key for one look or kill: valid while `callback` lives, never stored
  // (a copy of it holds the callback).
  template <class Sig>
  static TweenTarget borrowing(const foundation::Callback<Sig>& callback) {
    TweenTarget key;
    if (key.refer(callback)) key._callback = &callback;
    return key;
  }

  TweenTarget(const TweenTarget& other) { assign(other); }
  TweenTarget(TweenTarget&& other) noexcept { assign(other); }
  TweenTarget& operator=(const TweenTarget& other) {
    if (this != &other) {
      release();
      assign(other);
    }
    return *this;
  }
  TweenTarget& operator=(TweenTarget&& other) noexcept { return *this = static_cast<const TweenTarget&>(other); }
  ~TweenTarget() { release(); }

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
    if (_kind != Kind::Callback || _ops != &opsOf<Sig>) return nullptr;
    return static_cast<const foundation::Callback<Sig>*>(_callback);
  }

  bool operator==(const TweenTarget& other) const;
  std::size_t hash() const { return _hash; }

  struct Hash {
    std::size_t operator()(const TweenTarget& t) const { return t.hash(); }
  };

 private:
  enum class Kind { None, Object, Callback };
  // What a held callback of one signature needs done without its type.
  struct Ops {
    void (*copy)(void* to, const void* from);
    void (*destroy)(void* callback);
    bool (*equal)(const void* a, const void* b);
  };
  template <class Sig>
  static constexpr Ops opsOf{
      [](void* to, const void* from) { new (to) foundation::Callback<Sig>(*static_cast<const foundation::Callback<Sig>*>(from)); },
      [](void* c) { static_cast<foundation::Callback<Sig>*>(c)->~Callback(); },
      [](const void* a, const void* b) {
        return *static_cast<const foundation::Callback<Sig>*>(a) == *static_cast<const foundation::Callback<Sig>*>(b);
      }};
  // Every callback has the same layout whatever its signature.
  using AnyCallback = foundation::Callback<void()>;

  // The kind, signature and hash of a callback key; false for an empty one.
  template <class Sig>
  bool refer(const foundation::Callback<Sig>& callback) {
    static_assert(sizeof(foundation::Callback<Sig>) <= sizeof(AnyCallback) &&
                  alignof(foundation::Callback<Sig>) <= alignof(AnyCallback));
    if (!callback) return false;
    _kind = Kind::Callback;
    _ops = &opsOf<Sig>;
    // The signature's identity as the hash has always mixed it in.
    _hash = callback.hash() ^ std::hash<const void*>{}(&signatureTag<Sig>);
    return true;
  }
  void assign(const TweenTarget& other);
  void release() {
    if (_callback == _slot) _ops->destroy(_slot);
    _callback = nullptr;
  }
  template <class Sig>
  static inline const char signatureTag = 0;

  Kind _kind = Kind::None;
  foundation::Object* _raw = nullptr;
  std::weak_ptr<foundation::Object> _weak;
  bool _owned = false;
  // The held callback (in _slot) or a borrowed one; null for objects.
  const void* _callback = nullptr;
  const Ops* _ops = nullptr;
  std::size_t _hash = 0;
  alignas(AnyCallback) unsigned char _slot[sizeof(AnyCallback)];
};

}  // namespace tween
