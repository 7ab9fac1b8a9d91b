#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::controllers {

// Flowers, as the board refreshes them after a stone changed.
class FlowerController : public foundation::Object {
 public:
  ~FlowerController() override;

  // Gives a flower stone one colour per level (all RANDOM when random).
  virtual void updateSpawnFlower(GameStone& stone, bool random) = 0;
};

}  // namespace vantrel::game::controllers
