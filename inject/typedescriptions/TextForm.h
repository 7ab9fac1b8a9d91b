#pragma once
#include <string>

#include "foundation/Object.h"

namespace inject::typedescriptions {

// How injection errors name a target: a class by its name, an object as
// "[object " + its class's short name + "]".
std::string textForm(const foundation::Object& target);

}  // namespace inject::typedescriptions
