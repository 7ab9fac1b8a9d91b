#pragma once
#include <string>

#include "foundation/Value.h"

namespace inject::reflection {

// A class's metadata merged with its ancestors': the constructor list of the
// class's own text (none without one), and the field and method entries from
// the class itself to its farthest ancestor. Entries keep their JSON shapes.
struct ClassDescription {
  std::string name;
  foundation::Value ctor;
  foundation::Value vars = foundation::Value::array();
  foundation::Value methods = foundation::Value::array();
};

}  // namespace inject::reflection
