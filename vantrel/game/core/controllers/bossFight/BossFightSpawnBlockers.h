#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::core::controllers::bossFight {

// The blockers a boss throws onto the board.
class BossFightSpawnBlockers : public foundation::Object {
 public:
  BossFightSpawnBlockers();
  ~BossFightSpawnBlockers() override;
  // Lets the spawner's helpers (posters and the like) follow a changed stone.
  virtual void updateManagers(GameStone& /*stone*/) {}
};

}  // namespace vantrel::game::core::controllers::bossFight
