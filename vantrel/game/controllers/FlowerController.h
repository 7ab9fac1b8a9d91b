#pragma once
#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::controllers {

// Flowers, as the board refreshes them after a stone changed.
class FlowerController : public foundation::Object {
 public:
  ~FlowerController() override;

  // Gives a flower stone one colour per level (all RANDOM when random).
  virtual void updateSpawnFlower(GameStone& /*stone*/, bool /*random*/) {}
  // False when a flower refuses the explosion.
  virtual bool availableExplode(Explosion& /*explosion*/) { return true; }
  virtual void update(Explosion& /*explosion*/) {}
  // Prepares the flowers from the board as placed.
  virtual void setupSource() {}
};

}  // namespace vantrel::game::controllers
