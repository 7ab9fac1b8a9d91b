#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::game::core::controllers::motion {
class MotionMove;
}
namespace vantrel::game::stonesComponents {
class MotionSwap;
}

namespace vantrel::game::timeline::actions::view {

// One step of a motion stone on screen: the stone slides to the next cell and
// the stone there takes its place. Its length follows the step's run mark.
class MotionMoveActionView : public BaseActionView {
 public:
  MotionMoveActionView(std::shared_ptr<core::controllers::motion::MotionMove> move,
                       std::shared_ptr<stonesComponents::MotionSwap> swap, std::shared_ptr<GameStone> motionStone,
                       std::shared_ptr<GameStone> nextStone);
  ~MotionMoveActionView() override;

  // 0.5 s starting a run, 0.37 s inside one, 0.47 s ending one, else 0.67 s.
  float getDuration() const override;

 private:
  std::shared_ptr<core::controllers::motion::MotionMove> _move;
  std::shared_ptr<stonesComponents::MotionSwap> _swap;
  std::shared_ptr<GameStone> _motionStone;
  std::shared_ptr<GameStone> _nextStone;
};

}  // namespace vantrel::game::timeline::actions::view
