#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// A view component of the board, created with the level's graphics.
class SwipeAutoAnimation : public foundation::Object {
 public:
  SwipeAutoAnimation();
  ~SwipeAutoAnimation() override;
};

}  // namespace vantrel::graphics
