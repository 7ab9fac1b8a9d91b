#pragma once
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline::actions {

// Explodes the combinations that a camera move brought into view.
class ExplodeAfterCameraAction : public BaseAction {
 public:
  ExplodeAfterCameraAction();
  ~ExplodeAfterCameraAction() override;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions
