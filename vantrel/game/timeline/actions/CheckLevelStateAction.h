#pragma once
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline::actions {

// Locks the board once an explosion of this frame has ended the level.
class CheckLevelStateAction : public BaseAction {
 public:
  CheckLevelStateAction();
  ~CheckLevelStateAction() override;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions
