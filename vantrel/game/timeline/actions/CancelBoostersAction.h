#pragma once
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline::actions {

// Cancels the booster the player is about to apply (the start boosters are
// dropping onto the board).
class CancelBoostersAction : public BaseAction {
 public:
  CancelBoostersAction();
  ~CancelBoostersAction() override;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions
