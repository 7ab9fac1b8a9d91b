#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// Stands in for the board view's automatic swipe animation: created with the level's
// graphics, it shows nothing yet.
class SwipeAutoAnimation : public foundation::Object {
 public:
  SwipeAutoAnimation();
  ~SwipeAutoAnimation() override;
};

}  // namespace vantrel::graphics
