#pragma once
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline::actions {

// Mirror cells bring their copies in line after goals or the boss changed.
class UpdateMirrorStonesAction : public BaseAction {
 public:
  UpdateMirrorStonesAction();
  ~UpdateMirrorStonesAction() override;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions
