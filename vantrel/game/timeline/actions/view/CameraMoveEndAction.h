#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// Puts the board exactly on the current camera when the glide ends and tells
// the level ("cameraMoveAnimationComplete"). The board view does the placing.
class CameraMoveEndAction : public BaseActionView {
 public:
  CameraMoveEndAction();
  ~CameraMoveEndAction() override;

  static constexpr const char* ANIMATION_COMPLETE = "cameraMoveAnimationComplete";

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions::view
