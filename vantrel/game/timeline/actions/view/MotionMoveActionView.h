#pragma once
#include <map>
#include <memory>
#include <string>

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
// the stone there takes its place. Its length follows the step's run mark;
// the motion move files its next step after it, so it is a rule of play.
class MotionMoveActionView : public BaseActionView {
 public:
  // Seconds of a step by its run mark; a step without one lasts NO_LINE.
  static const std::map<std::string, float>& DURATIONS();
  // Once a process, at a board's set-up: the step durations' table and the
  // process's copies of the motion stone's animation names (a direction's
  // name with its step's mark, its blocked one, the collect one), so a
  // level's first motion steps make none of them.
  static void keepNames();
  static constexpr float NO_LINE = 0.67f;

  MotionMoveActionView(std::shared_ptr<core::controllers::motion::MotionMove> move,
                       std::shared_ptr<stonesComponents::MotionSwap> swap, std::shared_ptr<GameStone> motionStone,
                       std::shared_ptr<GameStone> nextStone);
  ~MotionMoveActionView() override;

  // 0.5 s starting a run, 0.37 s inside one, 0.47 s ending one, 0.67 s
  // without a mark; 0 for a mark the table lacks.
  float getDuration() const override;
  // The step's direction name followed by its run mark ("TOP_start"). A
  // step whose cells give no direction is logged and played as TOP.
  std::string getMoveAnimation() const;
  // The view finishes what it was doing, plays the step's animation and
  // slides to the next cell while the stone there slides back.
  void execute() override;
  bool lockCycle() const override;

 private:
  std::shared_ptr<core::controllers::motion::MotionMove> _motionMove;
  std::shared_ptr<stonesComponents::MotionSwap> _motionSwap;
  std::shared_ptr<GameStone> _motionStone;
  std::shared_ptr<GameStone> _nextStone;
};

}  // namespace vantrel::game::timeline::actions::view
