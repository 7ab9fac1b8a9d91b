#pragma once
#include <memory>
#include <string>

namespace foundation {

// Root of every class instance that can travel inside a Value, be injected or
// be the target of an event. Shared ownership through std::shared_ptr; a
// class reaches its own owner through sharedFromThis().
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object() = default;

  // Name of the run-time class, used by text forms ("[object ...").
  // Classes registered by name override it; the default is the C++ type name.
  virtual std::string className() const;

  template <class T>
  std::shared_ptr<T> sharedFromThis() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }
  template <class T>
  std::shared_ptr<const T> sharedFromThis() const {
    return std::dynamic_pointer_cast<const T>(shared_from_this());
  }
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace foundation
