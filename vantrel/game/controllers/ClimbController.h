#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Climbing stones.
class ClimbController : public foundation::Object {
 public:
  ClimbController();
  ~ClimbController() override;
  // Prepares the climbs from the board as placed.
  virtual void setupSource() {}
};

}  // namespace vantrel::game::controllers
