/*
 * Chooses how the opponent's combination is played. A swipe goes to the chain action and its view,
 * an ice cream that merges without a swap goes to its own action, and the remaining moves show the
 * hand first and swap later. The speed is read at the start of execute, because both delay methods
 * depend on it.
 */
#include "vantrel/game/timeline/actions/BossAIMoveCombinationAction.h"

#include "vantrel/game/Combination.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/BossAIIceCreamSwapAction.h"
#include "vantrel/game/timeline/actions/BossAIMoveAction.h"
#include "vantrel/game/timeline/actions/BossAISwapAction.h"
#include "vantrel/game/timeline/actions/BossAISwipeAction.h"
#include "vantrel/game/timeline/actions/SwapAction.h"
#include "vantrel/game/timeline/actions/view/BossAISwipeActionView.h"
#include "vantrel/game/timeline/actions/view/BossAIStartMoveStateViewAction.h"

namespace vantrel::game::timeline::actions {

BossAIMoveCombinationAction::BossAIMoveCombinationAction(std::shared_ptr<Combination> combination)
    : _combination(std::move(combination)) {}
BossAIMoveCombinationAction::~BossAIMoveCombinationAction() = default;

float BossAIMoveCombinationAction::startMoveStateDelay() const { return _speedUp ? 0.06f : 0.8f; }
// Counted from the same moment as startMoveStateDelay, so it must stay the longer of the two. The
// hand has 2.0 - 0.8 = 1.2 s before the swap, or 0.3 - 0.06 = 0.24 s when sped up.
float BossAIMoveCombinationAction::swapDelay() const { return _speedUp ? 0.3f : 2.0f; }

void BossAIMoveCombinationAction::execute() {
  _speedUp = BossAIMoveAction::speedUp(*factory);
  // Counted ahead of the branches, so a chain, a merge in place and a swap each add one move.
  factory->counter->addCounterValue(LevelCounter::AI_MOVE_COUNT, 1);
  GameTimeline& timeline = *factory->timeline;
  GameStone* first = _combination->stone();
  if (_combination->swipe()) {
    first->destructibleSwipe = true;
    // Both have a delay of 0 and share one combination; the model action, which has the chain
    // completed, is queued ahead of the view.
    timeline.addAction(std::make_shared<BossAISwipeAction>(_combination), 0);
    timeline.addAction(std::make_shared<view::BossAISwipeActionView>(_combination), 0);
    return;
  }
  std::shared_ptr<GameStone> stone1 = first->sharedFromThis<GameStone>();
  std::shared_ptr<GameStone> stone2 = factory->field->getStoneNear(first->posX(), first->posY(), _combination->direction(),
                                                                   selector::SelectType::ACTIVE_FIELD);
  const bool iceCream = stone1->stoneType() == StoneType::ICE_CREAM;
  // An ice cream may merge with a stone further along the same direction when its neighbour is
  // absent, locked against explosion or indestructible. Without a finder the neighbour is kept as
  // it is.
  if (iceCream && (!stone2 || stone2->lockExplode || stone2->isIndestructible()) && factory->combinationFinder)
    stone2 = factory->combinationFinder->getIceCreamMergeStoneByDirection(first, _combination->direction());
  if (iceCream && stone2 && SwapAction::iceCreamNoSwap(*stone1, *stone2)) {
    // This way adds no hand and no start delay, as the stones do not visibly move.
    timeline.addAction(std::make_shared<BossAIIceCreamSwapAction>(stone1, stone2), 0);
    return;
  }
  timeline.addAction(std::make_shared<view::BossAIStartMoveStateViewAction>(_combination), startMoveStateDelay());
  timeline.addAction(std::make_shared<BossAISwapAction>(stone1, stone2), swapDelay());
}

}  // namespace vantrel::game::timeline::actions
