#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Bonuses made by swipes.
class SwipeBonusController : public foundation::Object {
 public:
  SwipeBonusController();
  ~SwipeBonusController() override;
};

}  // namespace vantrel::game::controllers
