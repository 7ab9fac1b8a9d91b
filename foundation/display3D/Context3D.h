/*
 * Holds an optional driver description, which stays empty until someone sets it.
 */
#pragma once
#include <optional>
#include <string>

#include "foundation/Object.h"

namespace foundation::display3D {

class Context3D : public Object {
 public:
  std::optional<std::string> driverInfo;
};

}  // namespace foundation::display3D
