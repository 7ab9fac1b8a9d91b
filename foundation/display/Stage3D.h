/*
 * Holds a shared reference to a rendering context, null until one is assigned.
 */
#pragma once
#include <memory>

#include "foundation/Object.h"

namespace foundation::display3D {
// Declaring the class is enough here, as shared_ptr accepts an incomplete type.
class Context3D;
}

namespace foundation::display {

class Stage3D : public Object {
 public:
  std::shared_ptr<display3D::Context3D> context3D;
};

}  // namespace foundation::display
