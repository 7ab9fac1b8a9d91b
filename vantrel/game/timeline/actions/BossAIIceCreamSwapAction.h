#pragma once
#include "vantrel/game/timeline/actions/BossAISwapAction.h"

namespace vantrel::game::timeline::actions {

// The opponent's ice cream merges without the stones changing places: no
// hand and no swap view.
class BossAIIceCreamSwapAction : public BossAISwapAction {
 public:
  BossAIIceCreamSwapAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2);
  ~BossAIIceCreamSwapAction() override;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions
