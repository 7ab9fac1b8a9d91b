#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// The booster buttons come back.
class ActivateBoostersAction : public BaseActionView {
 public:
  ActivateBoostersAction();
  ~ActivateBoostersAction() override;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions::view
