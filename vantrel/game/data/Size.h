#pragma once
#include <string>

#include "foundation/Object.h"

namespace vantrel::game::data {

// A width and height in cells.
class Size : public foundation::Object {
 public:
  Size() : Size(0, 0) {}
  Size(int width, int height) : width(width), height(height) {}

  // False for null.
  virtual bool equalsTo(const Size* other) const;
  // "[widthxheight]".
  virtual std::string toString() const;

  int width;
  int height;
};

}  // namespace vantrel::game::data
