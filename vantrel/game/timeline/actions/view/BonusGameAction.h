#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// The board view switches to its bonus state for the end-of-level play-out.
class BonusGameAction : public BaseActionView {
 public:
  static constexpr const char* BONUS_STATE = "bonusState";

  BonusGameAction();
  ~BonusGameAction() override;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions::view
