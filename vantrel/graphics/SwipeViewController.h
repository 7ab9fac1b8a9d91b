#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// A view component of the board, created with the level's graphics.
class SwipeViewController : public foundation::Object {
 public:
  SwipeViewController();
  ~SwipeViewController() override;
};

}  // namespace vantrel::graphics
