#pragma once
#include "vantrel/game/timeline/actions/BossAISwapAction.h"

namespace vantrel::game::timeline::actions {

// The opponent's chain move: completed by the swipe controller and exploded
// once the hand has drawn it.
class BossAISwipeAction : public BossAISwapAction {
 public:
  explicit BossAISwipeAction(std::shared_ptr<Combination> combination);
  ~BossAISwipeAction() override;

  void execute() override;
  // Seconds from the action to the explosion of a chain of `stones`.
  static float explodeDelay(int stones, bool speedUp);

 private:
  std::shared_ptr<Combination> _combination;
};

}  // namespace vantrel::game::timeline::actions
