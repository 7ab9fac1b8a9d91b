/*
 * Converts in both directions between foundation::Value and a C++ type T: `from` reads a Value,
 * `to` builds one. The template argument picks the specialization at compile time. Scalars and
 * text rely on conversions of the Value itself, while arrays, maps and object references first
 * check what the Value holds, give null for none and end in throwBadCast on a mismatch.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace inject::reflection {

class ClassInfo;

namespace detail {
[[noreturn]] void throwBadCast(const foundation::Value& value, const std::type_info& wanted);
std::string textOf(const foundation::Value& value);
foundation::Value valueOfRaw(const foundation::Object* object);
}  // namespace detail

// Conversion between Values and the C++ types of injected fields,
// constructor and method parameters and method results. A missing argument
// converts from none: empty text, 0, false, null.
template <class T, class = void>
struct ValueCast {
  // The condition depends on T, so it fails only when an unsupported type is actually used, not
  // when this header is merely included.
  static_assert(sizeof(T) == 0, "no Value conversion for this type");
};

template <>
struct ValueCast<foundation::Value> {
  // Hands back the very Value passed in, so the result must not outlive the argument.
  static const foundation::Value& from(const foundation::Value& v) { return v; }
  static foundation::Value to(foundation::Value v) { return v; }
};

template <>
struct ValueCast<bool> {
  static bool from(const foundation::Value& v) { return v.toBool(); }
  static foundation::Value to(bool v) { return v; }
};

// bool counts as arithmetic too but is excluded here and handled by its own specialization above.
// Numbers are stored as double, whatever T is.
template <class T>
struct ValueCast<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static T from(const foundation::Value& v) {
    if constexpr (std::is_integral_v<T>)
      return static_cast<T>(v.toInt());
    else
      return static_cast<T>(v.toNumber());
  }
  static foundation::Value to(T v) { return foundation::Value(static_cast<double>(v)); }
};

template <class T>
struct ValueCast<T, std::enable_if_t<std::is_enum_v<T>>> {
  static T from(const foundation::Value& v) { return static_cast<T>(v.toInt()); }
  static foundation::Value to(T v) { return foundation::Value(static_cast<double>(v)); }
};

template <>
struct ValueCast<std::string> {
  static std::string from(const foundation::Value& v) { return detail::textOf(v); }
  static foundation::Value to(std::string v) { return foundation::Value(std::move(v)); }
};

template <>
struct ValueCast<foundation::ValueArrayPtr> {
  static foundation::ValueArrayPtr from(const foundation::Value& v) {
    if (v.isNone()) return nullptr;
    if (!v.isArray()) detail::throwBadCast(v, typeid(foundation::ValueArray));
    return v.arrayPtr();
  }
  // A null pointer becomes none, the mirror of `from`, so null survives a round trip.
  static foundation::Value to(foundation::ValueArrayPtr v) { return v ? foundation::Value(std::move(v)) : foundation::Value(); }
};

template <>
struct ValueCast<foundation::ValueMapPtr> {
  static foundation::ValueMapPtr from(const foundation::Value& v) {
    if (v.isNone()) return nullptr;
    if (!v.isMap()) detail::throwBadCast(v, typeid(foundation::ValueMap));
    return v.mapPtr();
  }
  static foundation::Value to(foundation::ValueMapPtr v) { return v ? foundation::Value(std::move(v)) : foundation::Value(); }
};

// Shared references to classes and interfaces: a value of another type is an
// error, never a silent null.
template <class U>
struct ValueCast<std::shared_ptr<U>> {
  static std::shared_ptr<U> from(const foundation::Value& v) {
    if (v.isNone()) return nullptr;
    if (!v.isObject()) detail::throwBadCast(v, typeid(U));
    auto out = std::dynamic_pointer_cast<U>(v.asObject());
    if (!out) detail::throwBadCast(v, typeid(U));
    return out;
  }
  // A U derived from Object converts directly; another U, such as an interface, needs the runtime
  // cast to reach the Object part of the instance. The const is cast away first because a const U
  // cannot convert to a non-const Object.
  static foundation::Value to(const std::shared_ptr<U>& v) {
    if constexpr (std::is_base_of_v<foundation::Object, U>)
      return foundation::Value(std::const_pointer_cast<std::remove_const_t<U>>(v));
    else
      return foundation::Value(std::dynamic_pointer_cast<foundation::Object>(std::const_pointer_cast<std::remove_const_t<U>>(v)));
  }
};

// Non-owning references (back references, class handles).
template <class U>
struct ValueCast<U*> {
  // The pointer returned does not keep the object alive; someone else must own it for as long as
  // it is used.
  static U* from(const foundation::Value& v) {
    if (v.isNone()) return nullptr;
    if (!v.isObject()) detail::throwBadCast(v, typeid(U));
    U* out = dynamic_cast<U*>(v.asObject().get());
    if (!out) detail::throwBadCast(v, typeid(U));
    return out;
  }
  static foundation::Value to(U* v) { return detail::valueOfRaw(dynamic_cast<const foundation::Object*>(v)); }
};

}  // namespace inject::reflection
