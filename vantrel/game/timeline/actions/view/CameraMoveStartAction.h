#pragma once
#include "foundation/geom/Point.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameField;
}

namespace vantrel::game::timeline::actions::view {

// The board glides to the current camera over the move time: the helper
// layers are put away for the glide, the flares pause, the level hears
// "cameraMoveAnimationStart" and the board view's animated offset is
// tweened, linearly, to where the camera puts it.
class CameraMoveStartAction : public BaseActionView {
 public:
  explicit CameraMoveStartAction(float moveTime);
  ~CameraMoveStartAction() override;

  static constexpr const char* ANIMATION_START = "cameraMoveAnimationStart";

  void execute() override;

  float moveTime() const { return _moveTime; }
  // The board view's offset that shows the current camera's section; (0, 0)
  // without an active area or a camera.
  static foundation::geom::Point target(const GameField& field);

 private:
  float _moveTime;
};

}  // namespace vantrel::game::timeline::actions::view
