#pragma once
#include "foundation/Object.h"

namespace vantrel::game::controllers {

// Ghosts.
class GhostController : public foundation::Object {
 public:
  GhostController();
  ~GhostController() override;
  // Places the level's starting ghosts (on the game stream).
  virtual void startLevelPlaceGhosts() {}
};

}  // namespace vantrel::game::controllers
