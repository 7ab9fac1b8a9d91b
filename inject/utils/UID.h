#pragma once
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace inject::utils {

// Ids of classes and objects.
class UID {
 public:
  // The class name of a class, or of a value's class; empty for none.
  static std::string classID(const foundation::Value& value);
  // classID, "-", and a random whole number from 0 to 254.
  static std::string create(const foundation::Value& value);
  // "id" + a counter, the same text for the same object until cleared.
  static std::string instanceID(const foundation::Object* object);
  // Forgets the object's id and returns it (empty when it had none).
  static std::string clearInstanceID(const foundation::Object* object);
};

}  // namespace inject::utils
