#pragma once
#include <typeindex>
#include <typeinfo>

namespace inject::reflection {

class ClassInfo;

// The class registered for a C++ type; throws InjectorError when the type was
// never registered.
const ClassInfo* classOfType(std::type_index type);

template <class T>
const ClassInfo* classOf() {
  static const ClassInfo* cached = nullptr;
  if (!cached) cached = classOfType(std::type_index(typeid(T)));
  return cached;
}

}  // namespace inject::reflection
