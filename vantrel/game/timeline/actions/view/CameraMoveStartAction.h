#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// Starts gliding the board to the current camera over the move time and
// tells the level ("cameraMoveAnimationStart"). The board view plays the glide.
class CameraMoveStartAction : public BaseActionView {
 public:
  explicit CameraMoveStartAction(float moveTime);
  ~CameraMoveStartAction() override;

  static constexpr const char* ANIMATION_START = "cameraMoveAnimationStart";

  void execute() override;

  float moveTime() const { return _moveTime; }

 private:
  float _moveTime;
};

}  // namespace vantrel::game::timeline::actions::view
