#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// Puts the board exactly on the current camera when the glide ends. The
// board view plays it.
class CameraMoveEndAction : public BaseActionView {
 public:
  CameraMoveEndAction();
  ~CameraMoveEndAction() override;
};

}  // namespace vantrel::game::timeline::actions::view
