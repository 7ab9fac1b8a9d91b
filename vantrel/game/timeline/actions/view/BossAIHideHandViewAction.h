#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// The hand leaves the board once the opponent's move explodes.
class BossAIHideHandViewAction : public BaseActionView {
 public:
  BossAIHideHandViewAction();
  ~BossAIHideHandViewAction() override;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions::view
