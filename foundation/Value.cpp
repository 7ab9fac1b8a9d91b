/*
 * Stores and reads a dynamic value held in a variant whose index doubles as the kind, so the Type
 * enum and the variant's alternatives must keep the same order. Exact accessors throw on a wrong
 * kind, while lenient readers and lookups return a fallback or the shared none value. Arrays and
 * maps sit behind shared pointers, so a write through one copy shows in the others.
 */
#include "foundation/Value.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "foundation/NumberText.h"
#include "foundation/errors/ArgumentError.h"

namespace foundation {

const Value kNoneValue;

namespace {
// These have static storage because accessors return references to them when the kind does not
// match.
const ValueArrayPtr kNoArray;
const ValueMapPtr kNoMap;
const std::string kEmpty;

[[noreturn]] void kindError(const char* wanted) {
  throw errors::ArgumentError(std::string("Value is not ") + wanted);
}
}  // namespace

// A null pointer leaves the value none, so an array value built here has a container to
// dereference; asArray does not check for null.
Value::Value(ValueArrayPtr a) {
  if (a) _v = std::move(a);
}

Value::Value(ValueMapPtr m) {
  if (m) _v = std::move(m);
}

Value Value::array() { return Value(std::make_shared<ValueArray>()); }

Value Value::array(std::initializer_list<Value> items) {
  return Value(std::make_shared<ValueArray>(items));
}

Value Value::map() { return Value(std::make_shared<ValueMap>()); }

Value Value::map(std::initializer_list<std::pair<const char*, Value>> entries) {
  auto m = std::make_shared<ValueMap>();
  for (const auto& e : entries) m->set(e.first, e.second);
  return Value(std::move(m));
}

bool Value::asBool() const {
  if (auto* b = std::get_if<bool>(&_v)) return *b;
  kindError("a bool");
}

double Value::asNumber() const {
  if (auto* d = std::get_if<double>(&_v)) return *d;
  kindError("a number");
}

int Value::asInt() const {
  double d = asNumber();
  // Casting NaN or an out-of-range double to int is undefined, so those cases are settled before
  // the cast: 3e9 gives the largest int, -3.7 gives -3.
  if (std::isnan(d)) return 0;
  if (d >= 2147483647.0) return std::numeric_limits<int>::max();
  if (d <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(d);
}

const std::string& Value::asString() const {
  if (auto* s = std::get_if<std::string>(&_v)) return *s;
  kindError("a string");
}

// Const covers only the handle: the returned container can be changed, and every copy sharing it
// sees that.
ValueArray& Value::asArray() const {
  if (auto* a = std::get_if<ValueArrayPtr>(&_v)) return **a;
  kindError("an array");
}

ValueMap& Value::asMap() const {
  if (auto* m = std::get_if<ValueMapPtr>(&_v)) return **m;
  kindError("a map");
}

const ValueArrayPtr& Value::arrayPtr() const {
  if (auto* a = std::get_if<ValueArrayPtr>(&_v)) return *a;
  return kNoArray;
}

const ValueMapPtr& Value::mapPtr() const {
  if (auto* m = std::get_if<ValueMapPtr>(&_v)) return *m;
  return kNoMap;
}

ObjectPtr Value::asObject() const {
  if (auto* o = std::get_if<ObjectPtr>(&_v)) return *o;
  return nullptr;
}

bool Value::toBool(bool fallback) const {
  switch (type()) {
    case Type::Bool: return std::get<bool>(_v);
    case Type::Number: return std::get<double>(_v) != 0 && !std::isnan(std::get<double>(_v));
    case Type::String: {
      const auto& s = std::get<std::string>(_v);
      if (s == "true" || s == "1") return true;
      if (s == "false" || s == "0" || s.empty()) return false;
      // Matching is exact, so "TRUE" and "yes" both give the fallback, whereas an empty string has
      // already given false.
      return fallback;
    }
    default: return fallback;
  }
}

double Value::toNumber(double fallback) const {
  switch (type()) {
    case Type::Number: return std::get<double>(_v);
    case Type::Bool: return std::get<bool>(_v) ? 1 : 0;
    case Type::String: {
      const auto& s = std::get<std::string>(_v);
      if (s.empty()) return fallback;
      char* end = nullptr;
      double d = std::strtod(s.c_str(), &end);
      // No character was consumed, so the text does not start with a number.
      if (end == s.c_str()) return fallback;
      while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
      // The whole text must be numeric apart from trailing blanks: "12 " gives 12, but "12px"
      // gives the fallback rather than 12.
      return *end ? fallback : d;
    }
    default: return fallback;
  }
}

int Value::toInt(int fallback) const {
  // NaN marks text or kinds that cannot be read, which keeps them apart from a real 0. A value
  // that is itself NaN therefore gives the fallback too.
  double d = toNumber(std::numeric_limits<double>::quiet_NaN());
  if (std::isnan(d)) return fallback;
  if (d >= 2147483647.0) return std::numeric_limits<int>::max();
  if (d <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(d);
}

std::string Value::toString() const {
  switch (type()) {
    case Type::None: return "null";
    case Type::Bool: return std::get<bool>(_v) ? "true" : "false";
    case Type::Number: return numberToString(std::get<double>(_v));
    case Type::String: return std::get<std::string>(_v);
    case Type::Array: {
      // The platform's array text: elements joined by ",".
      std::string out;
      bool first = true;
      // Nested arrays are flattened into the same comma list, and the recursion has no depth
      // limit, so an array must not contain itself.
      for (const auto& e : *std::get<ValueArrayPtr>(_v)) {
        if (!first) out += ',';
        first = false;
        // A none element adds no text but keeps its comma: 1, none, "a" becomes "1,,a". Alone,
        // none would read "null".
        if (!e.isNone()) out += e.toString();
      }
      return out;
    }
    case Type::Map: return "[object Object]";
    case Type::Object: return "[object " + std::get<ObjectPtr>(_v)->className() + "]";
  }
  return kEmpty;
}

const Value& Value::operator[](std::string_view key) const {
  if (auto* m = std::get_if<ValueMapPtr>(&_v)) {
    if (const Value* v = (*m)->find(key)) return *v;
  }
  // Returning a reference to none instead of throwing lets lookups be chained through missing
  // keys.
  return kNoneValue;
}

bool Value::has(std::string_view key) const {
  if (auto* m = std::get_if<ValueMapPtr>(&_v)) return (*m)->contains(key);
  return false;
}

const Value& Value::operator[](std::size_t index) const {
  if (auto* a = std::get_if<ValueArrayPtr>(&_v)) {
    // The int overload turns a negative index into SIZE_MAX, which fails this bound and gives
    // none.
    if (index < (*a)->size()) return (**a)[index];
  }
  return kNoneValue;
}

std::size_t Value::size() const {
  switch (type()) {
    case Type::Array: return std::get<ValueArrayPtr>(_v)->size();
    case Type::Map: return std::get<ValueMapPtr>(_v)->size();
    // Counts bytes, so a non-ASCII character in UTF-8 counts more than once.
    case Type::String: return std::get<std::string>(_v).size();
    default: return 0;
  }
}

Value& Value::set(std::string key, Value v) {
  // A value of another kind throws here; none is not turned into a map first. Returning the value
  // itself allows calls to be chained.
  asMap().set(std::move(key), std::move(v));
  return *this;
}

Value& Value::push(Value v) {
  asArray().push_back(std::move(v));
  return *this;
}

// Kinds are compared before contents, so the number 1 differs from the string "1". NaN is unequal
// even to itself.
bool Value::operator==(const Value& other) const { return _v == other._v; }

bool Value::deepEquals(const Value& other) const {
  if (type() != other.type()) return false;
  if (isArray()) {
    const auto& a = asArray();
    const auto& b = other.asArray();
    if (a.size() != b.size()) return false;
    // Elements are compared by position, so order matters; nesting must be free of cycles for the
    // recursion to end.
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!a[i].deepEquals(b[i])) return false;
    return true;
  }
  if (isMap()) {
    const auto& a = asMap();
    const auto& b = other.asMap();
    if (a.size() != b.size()) return false;
    for (const auto& [k, v] : a) {
      // Lookup by key makes the entries' order irrelevant. With sizes already equal, a key missing
      // from the other map is enough to tell them apart.
      const Value* w = b.find(k);
      if (!w || !v.deepEquals(*w)) return false;
    }
    return true;
  }
  // Scalars compare by content here, and objects still by identity.
  return *this == other;
}

}  // namespace foundation
