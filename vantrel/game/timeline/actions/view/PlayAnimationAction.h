#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// Plays an animation of a stone's view by id; a single-in-queue one replaces
// what the view has queued.
class PlayAnimationAction : public BaseActionView {
 public:
  PlayAnimationAction(std::shared_ptr<GameStone> stone, std::string_view animation, float delay, bool singleInQueue);
  ~PlayAnimationAction() override;

  void execute() override;
  // The length the view answered when it ran; 0 until then.
  float getDuration() const override { return _tempDuration; }
  // As SetVisibleStoneAction's.
  bool lockCycle() const override;

  const std::string& animation() const { return *_animation; }
  bool singleInQueue() const { return _singleInQueue; }
  float delay() const { return _delay; }

 private:
  std::shared_ptr<GameStone> _stone;
  // The process's one copy of the id: a move files many such actions.
  const std::string* _animation;
  float _delay;
  bool _singleInQueue;
  float _tempDuration = 0;
};

}  // namespace vantrel::game::timeline::actions::view
