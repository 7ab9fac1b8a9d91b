#pragma once
#include "vantrel/game/timeline/actions/ExplodeAction.h"

namespace vantrel::game::timeline::actions {

// An explode action that does not hold the cycle open in the old mechanics
// mode (keys and energy targets).
class ExplodeNoLockAction : public ExplodeAction {
 public:
  using ExplodeAction::ExplodeAction;
  ~ExplodeNoLockAction() override;

  bool lockCycle() const override;
};

}  // namespace vantrel::game::timeline::actions
