#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/memory/Recycler.h"

namespace foundation {

namespace detail {
std::uint64_t nextCallbackToken();
}

// A callable with an identity, so that listeners can be found again and
// removed: a member function bound to an object equals any other binding of
// the same member function to the same object; a free function equals itself;
// a lambda gets a fresh token when it is wrapped, and only copies of that
// Callback equal it (keep the Callback to remove the registration later).
template <class Sig>
class Callback;

template <class R, class... A>
class Callback<R(A...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class T>
  Callback(T* object, R (T::*method)(A...)) : _object(object), _kind(Kind::Member) {
    storeKey(method);
    setFn([object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); });
  }

  template <class T>
  Callback(const T* object, R (T::*method)(A...) const) : _object(object), _kind(Kind::Member) {
    storeKey(method);
    setFn([object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); });
  }

  Callback(R (*function)(A...)) : _kind(Kind::Function) {
    if (!function) {
      _kind = Kind::Empty;
      return;
    }
    storeKey(function);
    setFn(function);
  }

  // Wraps any callable under a new identity token.
  template <class F>
  static Callback lambda(F&& f) {
    Callback c;
    c._kind = Kind::Lambda;
    c._key[0] = detail::nextCallbackToken();
    c.setFn(std::forward<F>(f));
    return c;
  }

  // Wraps any callable under an identity the caller chooses (an owner object
  // and a key of its own), for closures that must be removable without
  // keeping the Callback.
  template <class F>
  static Callback keyed(const void* owner, std::uint64_t key, F&& f) {
    Callback c;
    c._kind = Kind::Keyed;
    c._object = owner;
    c._key[0] = key;
    c.setFn(std::forward<F>(f));
    return c;
  }

  // Calls through a shared copy of the callable, so a callback whose owner
  // drops it while it runs (a listener removing itself) stays alive until it
  // returns.
  R operator()(A... args) const {
    auto keep = _fn;
    return keep->call(std::forward<A>(args)...);
  }
  explicit operator bool() const { return _kind != Kind::Empty; }

  bool operator==(const Callback& other) const {
    return _kind == other._kind && _object == other._object && _key == other._key;
  }
  bool operator!=(const Callback& other) const { return !(*this == other); }

  // The bound object, or null for free functions and lambdas.
  const void* object() const { return _object; }
  // Consistent with ==, for callbacks used as hash keys.
  std::size_t hash() const {
    std::size_t h = std::hash<const void*>{}(_object) ^ static_cast<std::size_t>(_kind);
    for (std::uint64_t k : _key) h = h * 1000003u ^ std::hash<std::uint64_t>{}(k);
    return h;
  }

 private:
  enum class Kind : std::uint8_t { Empty, Member, Function, Lambda, Keyed };

  // The callable and its count in one recycled block: callbacks are made at
  // a high rate (listeners, tween ends), and a std::function in a shared
  // block cost two allocations for any capture past its small size.
  struct Fn {
    virtual ~Fn() = default;
    virtual R call(A... args) const = 0;
  };
  template <class F>
  struct FnOf final : Fn {
    explicit FnOf(F callable) : f(std::move(callable)) {}
    R call(A... args) const override {
      if constexpr (std::is_void_v<R>)
        std::invoke(f, std::forward<A>(args)...);
      else
        return std::invoke(f, std::forward<A>(args)...);
    }
    // As a std::function, a callable that changes its captures may be called.
    mutable F f;
  };

  template <class F>
  void setFn(F&& f) {
    _fn = memory::makeRecycled<FnOf<std::decay_t<F>>>(std::forward<F>(f));
  }

  template <class P>
  void storeKey(const P& pointer) {
    static_assert(sizeof(P) <= sizeof(_key), "callable pointer too large for its identity key");
    std::memcpy(_key.data(), &pointer, sizeof(P));
  }

  // Shared, so that copying a Callback never copies its captures.
  std::shared_ptr<const Fn> _fn;
  const void* _object = nullptr;
  std::array<std::uint64_t, 3> _key{};
  Kind _kind = Kind::Empty;
};

}  // namespace foundation
