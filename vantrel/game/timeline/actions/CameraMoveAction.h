#pragma once
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline::actions {

// The board's move to the camera just set: the glide's view, its end and,
// once the new window is in place, the explosions it brought into play.
class CameraMoveAction : public BaseAction {
 public:
  static constexpr float CAMERA_MOVE_TIME = 1.5f;

  CameraMoveAction();
  ~CameraMoveAction() override;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions
