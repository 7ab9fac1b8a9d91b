#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "foundation/Object.h"

namespace foundation {

class Value;
class ValueMap;
using ValueArray = std::vector<Value>;
using ValueArrayPtr = std::shared_ptr<ValueArray>;
using ValueMapPtr = std::shared_ptr<ValueMap>;

// The one dynamic value of the system: none, bool, number (double), string,
// array and map (both shared: copies of a Value see the same container), or
// an object. JSON, XML records, server replies, templates and configuration
// all produce and read it.
class Value {
 public:
  enum class Type : std::uint8_t { None, Bool, Number, String, Array, Map, Object };

  Value() noexcept = default;
  Value(std::nullptr_t) noexcept {}
  Value(bool b) noexcept : _v(b) {}
  Value(double d) noexcept : _v(d) {}
  Value(float f) noexcept : _v(static_cast<double>(f)) {}
  Value(int i) noexcept : _v(static_cast<double>(i)) {}
  Value(unsigned i) noexcept : _v(static_cast<double>(i)) {}
  Value(long i) noexcept : _v(static_cast<double>(i)) {}
  Value(long long i) noexcept : _v(static_cast<double>(i)) {}
  Value(unsigned long i) noexcept : _v(static_cast<double>(i)) {}
  Value(unsigned long long i) noexcept : _v(static_cast<double>(i)) {}
  Value(const char* s) : _v(std::string(s ? s : "")) {}
  Value(std::string s) : _v(std::move(s)) {}
  Value(std::string_view s) : _v(std::string(s)) {}
  Value(ValueArrayPtr a);
  Value(ValueMapPtr m);
  template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
  Value(std::shared_ptr<T> o) {
    if (o) _v = std::static_pointer_cast<Object>(std::move(o));
  }

  // New empty containers, or filled from a list.
  static Value array();
  static Value array(std::initializer_list<Value> items);
  static Value map();
  static Value map(std::initializer_list<std::pair<const char*, Value>> entries);

  Type type() const { return static_cast<Type>(_v.index()); }
  bool isNone() const { return type() == Type::None; }
  bool isBool() const { return type() == Type::Bool; }
  bool isNumber() const { return type() == Type::Number; }
  bool isString() const { return type() == Type::String; }
  bool isArray() const { return type() == Type::Array; }
  bool isMap() const { return type() == Type::Map; }
  bool isObject() const { return type() == Type::Object; }
  explicit operator bool() const { return !isNone(); }

  // Exact accessors: throw foundation::errors::ArgumentError on a kind mismatch.
  bool asBool() const;
  double asNumber() const;
  int asInt() const;  // the number truncated towards zero
  const std::string& asString() const;
  ValueArray& asArray() const;
  ValueMap& asMap() const;
  const ValueArrayPtr& arrayPtr() const;  // null when not an array
  const ValueMapPtr& mapPtr() const;      // null when not a map
  ObjectPtr asObject() const;             // null when not an object
  template <class T>
  std::shared_ptr<T> as() const {
    return std::dynamic_pointer_cast<T>(asObject());
  }

  // Lenient readers for data records: a missing or other kind gives the default.
  bool toBool(bool fallback = false) const;
  double toNumber(double fallback = 0) const;  // numbers, bools and numeric strings
  int toInt(int fallback = 0) const;
  std::string toString() const;  // the text form (numbers in the general number form, none as "null")

  // Map access; on anything but a map: none / false / nothing.
  const Value& operator[](std::string_view key) const;
  const Value& get(std::string_view key) const { return (*this)[key]; }
  bool has(std::string_view key) const;
  // Array access; out of range or not an array: none.
  const Value& operator[](std::size_t index) const;
  const Value& operator[](int index) const { return (*this)[static_cast<std::size_t>(index < 0 ? SIZE_MAX : index)]; }
  // Element count of an array or map, length of a string, else 0.
  std::size_t size() const;

  // Writers on the shared container (throw when the value is not one).
  Value& set(std::string key, Value v);
  Value& push(Value v);

  // The platform's value equality: numbers, bools and strings by content;
  // arrays, maps and objects by identity.
  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }
  // Structural equality (containers compared element by element).
  bool deepEquals(const Value& other) const;

 private:
  std::variant<std::monostate, bool, double, std::string, ValueArrayPtr, ValueMapPtr, ObjectPtr> _v;
};

extern const Value kNoneValue;

}  // namespace foundation

#include "foundation/ValueMap.h"
