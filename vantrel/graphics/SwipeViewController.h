#pragma once
#include "foundation/Object.h"

namespace vantrel::graphics {

// Stands in for the board view's view of a chain swipe: created with the level's
// graphics, it shows nothing yet.
class SwipeViewController : public foundation::Object {
 public:
  SwipeViewController();
  ~SwipeViewController() override;
};

}  // namespace vantrel::graphics
