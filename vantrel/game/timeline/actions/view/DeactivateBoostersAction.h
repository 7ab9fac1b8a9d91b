#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// The booster buttons are off.
class DeactivateBoostersAction : public BaseActionView {
 public:
  DeactivateBoostersAction();
  ~DeactivateBoostersAction() override;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions::view
