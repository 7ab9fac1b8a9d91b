#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// The glide is over: the board stands exactly on the current camera (even
// when the glide was cut short), the masks follow, the flares resume, the
// helper layers come back, a glow that was on is rebuilt and the level
// hears "cameraMoveAnimationComplete".
class CameraMoveEndAction : public BaseActionView {
 public:
  CameraMoveEndAction();
  ~CameraMoveEndAction() override;

  static constexpr const char* ANIMATION_COMPLETE = "cameraMoveAnimationComplete";

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions::view
