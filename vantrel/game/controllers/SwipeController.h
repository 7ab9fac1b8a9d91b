#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Swipe bonuses of a level.
class SwipeController : public foundation::Object {
 public:
  SwipeController();
  ~SwipeController() override;
};

}  // namespace vantrel::game::controllers
