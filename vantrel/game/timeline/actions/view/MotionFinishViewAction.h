#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::game::stonesComponents {
class MotionSwap;
}

namespace vantrel::game::timeline::actions::view {

// A motion stone arriving at its finish.
class MotionFinishViewAction : public BaseActionView {
 public:
  MotionFinishViewAction(std::shared_ptr<stonesComponents::MotionSwap> swap, std::shared_ptr<GameStone> stone,
                         bool diagonals);
  ~MotionFinishViewAction() override;

  // The finish under the stone plays its effect in the step's direction
  // (diagonal ones only for the lined moves).
  void execute() override;
  bool lockCycle() const override;
  bool diagonals() const { return _diagonals; }

 private:
  std::shared_ptr<stonesComponents::MotionSwap> _swap;
  std::shared_ptr<GameStone> _stone;
  bool _diagonals;
};

}  // namespace vantrel::game::timeline::actions::view
