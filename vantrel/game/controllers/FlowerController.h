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
  virtual void updateSpawnFlower(GameStone& /*stone*/, bool /*random*/) {}
  // Prepares the flowers from the board as placed.
  virtual void setupSource() {}
};

}  // namespace vantrel::game::controllers
