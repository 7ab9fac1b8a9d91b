#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameCell;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions::view {

// A drop of ink flying from an inkwell to a cell. The flight keeps one speed,
// so its length follows from the two cells alone, headless too.
class InkwellSpawnInkViewAction : public BaseActionView {
 public:
  InkwellSpawnInkViewAction(std::shared_ptr<GameStone> inkwell, GameCell* targetCell);
  ~InkwellSpawnInkViewAction() override;

  void execute() override;
  // The distance between the inkwell's cell and the target's, in pixels of
  // 64 a cell, at the ink flight's seconds per pixel: 0.192 s a cell.
  float getDuration() const override;
  static float flightTime(int fromX, int fromY, int toX, int toY);

  const std::shared_ptr<GameStone>& inkwell() const { return _inkwell; }
  GameCell* cell() const { return _targetCell; }

 private:
  std::shared_ptr<GameStone> _inkwell;
  GameCell* _targetCell;
};

}  // namespace vantrel::game::timeline::actions::view
