#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class Explosion;
class GameCell;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::core::controllers::motion {

// Stones riding motion lines, as the energy bonus asks for them.
class MotionController : public foundation::Object {
 public:
  MotionController();
  ~MotionController() override;
  // Sets each motion stone's antiPriority from whether its road ahead is free.
  virtual void updateBlokedPriority(std::vector<std::shared_ptr<GameStone>>& /*stones*/) {}
  virtual void update(Explosion& /*explosion*/) {}
  // Reads the motion roads from the board as placed.
  virtual void setupSource() {}
  // Forgets that the motion moves ran in this cycle, so they may run again.
  virtual void reset() {}
  // The cells ahead of the moving stone lines (road targets of the ghosts).
  virtual std::vector<std::shared_ptr<GameCell>> getForwardCells() { return {}; }
};

}  // namespace vantrel::game::core::controllers::motion
