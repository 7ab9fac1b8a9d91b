#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/Value.h"

namespace vantrel::utils {

// Walks either the keys of a string-keyed map or the elements of an array
// through one hasNext/next pair. Keys are converted to T (a number key
// to int or double, any key to string or Value); elements are taken as T.
template <class T>
class IteratorWrapper {
 public:
  // A map gives its keys (as they stand now); anything else is walked as an
  // array (none or a non-array has no elements).
  explicit IteratorWrapper(const foundation::Value& source) {
    if (source.isMap()) {
      _iteratorType = "string";
      _stringIterator = source.asMap().keys();
    } else if (source.isArray()) {
      _array = source.arrayPtr();
      _length = _array->size();
    }
  }
  virtual ~IteratorWrapper() = default;

  virtual bool hasNext() {
    if (_iteratorType) return _index < _stringIterator.size();
    return _index < _length;
  }

  // The next key or element; the default item past the end.
  virtual T next() {
    if (!hasNext()) return T{};
    std::size_t i = _index++;
    if (_iteratorType) return convert(foundation::Value(_stringIterator[i]));
    return i < _array->size() ? convert((*_array)[i]) : T{};
  }

 private:
  static T convert(const foundation::Value& v) {
    if constexpr (std::is_same_v<T, foundation::Value>) {
      return v;
    } else if constexpr (std::is_same_v<T, std::string>) {
      return v.toString();
    } else if constexpr (std::is_same_v<T, bool>) {
      return v.toBool();
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(v.toInt());
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(v.toNumber());
    } else {
      return v.template as<typename T::element_type>();
    }
  }

  std::optional<std::string> _iteratorType;
  std::vector<std::string> _stringIterator;
  foundation::ValueArrayPtr _array;
  std::size_t _index = 0;
  std::size_t _length = 0;
};

}  // namespace vantrel::utils
