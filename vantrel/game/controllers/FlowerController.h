#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::controllers {

class ActiveFlowerCount;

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
  // The flower colours of the active area with their open petals; the list
  // is the controller's own, refilled on every call. None without flowers.
  virtual std::vector<std::shared_ptr<ActiveFlowerCount>>& activeFlowerTypes() { return activeFlowersCount; }

 protected:
  std::vector<std::shared_ptr<ActiveFlowerCount>> activeFlowersCount;
};

}  // namespace vantrel::game::controllers
