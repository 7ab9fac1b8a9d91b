#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameCell;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions::view {

// A drop of ink flying from an inkwell to a cell.
class InkwellSpawnInkViewAction : public BaseActionView {
 public:
  // Seconds of one flight; the splash's later steps wait for it.
  static constexpr float FLIGHT_DURATION = 0.5f;

  InkwellSpawnInkViewAction(std::shared_ptr<GameStone> inkwell, GameCell* cell);
  ~InkwellSpawnInkViewAction() override;
  float getDuration() const override { return FLIGHT_DURATION; }

  const std::shared_ptr<GameStone>& inkwell() const { return _inkwell; }
  GameCell* cell() const { return _cell; }

 private:
  std::shared_ptr<GameStone> _inkwell;
  GameCell* _cell;
};

}  // namespace vantrel::game::timeline::actions::view
