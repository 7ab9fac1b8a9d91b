/*
 * Has the swipe controller complete a chain and explodes it after a delay that grows with its
 * length. The base gets two null stones, because its swap is replaced here and only
 * explodeCombinations is used.
 */
#include "vantrel/game/timeline/actions/BossAISwipeAction.h"

#include "vantrel/game/Combination.h"
#include "vantrel/game/controllers/SwipeBonusController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/BossAIMoveAction.h"

namespace vantrel::game::timeline::actions {

BossAISwipeAction::BossAISwipeAction(std::shared_ptr<Combination> combination)
    : BossAISwapAction(nullptr, nullptr), _combination(std::move(combination)) {}
BossAISwipeAction::~BossAISwipeAction() = default;

float BossAISwipeAction::explodeDelay(int stones, bool speedUp) {
  // For 5 stones this gives (5 + 2) * 0.45 + 1.45 = 4.6 s, or 5 * 0.1 = 0.5 s sped up. A chain
  // without a stone list counts as 0 and waits 2.35 s or 0.
  return speedUp ? static_cast<float>(stones) * 0.1f : static_cast<float>(stones + 2) * 0.45f + 1.45f;
}

void BossAISwipeAction::execute() {
  // Counted before the swipe controller completes the chain.
  const int stones = _combination->stones() ? static_cast<int>(_combination->stones()->size()) : 0;
  if (factory->swipeBonusController) factory->swipeBonusController->updateCombination(*_combination);
  explodeCombinations({_combination}, explodeDelay(stones, BossAIMoveAction::speedUp(*factory)));
}

}  // namespace vantrel::game::timeline::actions
