#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Combination;
}

namespace vantrel::game::timeline::actions {

// Carries out the opponent's chosen move: counts it, shows the hand and
// swaps, merges an ice cream in place, or plays a chain.
class BossAIMoveCombinationAction : public BaseAction {
 public:
  explicit BossAIMoveCombinationAction(std::shared_ptr<Combination> combination);
  ~BossAIMoveCombinationAction() override;

  void execute() override;
  // Seconds until the hand shows the move: 0.8, or 0.06 sped up.
  virtual float startMoveStateDelay() const;
  // Seconds until the swap: 2.0, or 0.3 sped up.
  virtual float swapDelay() const;

 private:
  std::shared_ptr<Combination> _combination;
  bool _speedUp = false;
};

}  // namespace vantrel::game::timeline::actions
