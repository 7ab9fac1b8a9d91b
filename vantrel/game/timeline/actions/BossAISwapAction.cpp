/*
 * Exchanges two stones in the model, looks for the matches and chooses the view and the delay of
 * the explosion. A centred or rolled combination is first told which stone merges into it.
 * startExplosions passes the stored matches to explodeCombinations, which derived actions also
 * call with lists of their own. That last step opens the cycle and clears bossAIMove, which ends
 * the opponent's move.
 */
#include "vantrel/game/timeline/actions/BossAISwapAction.h"

#include "vantrel/game/Combination.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/timeline/actions/SwapAction.h"
#include "vantrel/game/timeline/actions/view/BossAIHideHandViewAction.h"
#include "vantrel/game/timeline/actions/view/MergeSwapViewAction.h"
#include "vantrel/game/timeline/actions/view/RegularSwapViewAction.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"

namespace vantrel::game::timeline::actions {

BossAISwapAction::BossAISwapAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2)
    : _stone1(std::move(stone1)), _stone2(std::move(stone2)) {}
BossAISwapAction::~BossAISwapAction() = default;

void BossAISwapAction::execute() {
  GameField& field = *factory->field;
  GameTimeline& timeline = *factory->timeline;
  field.swap(_stone1, _stone2);
  timeline.addAction(std::make_shared<view::UpdateStonesAction>(view::UpdateStonesAction::StoneList{_stone1, _stone2}), 0);
  // Searched after the swap, so the matches belong to the new positions. They are kept in a member
  // because startExplosions reads them from there.
  _combinations = field.findCombinations({_stone1, _stone2});

  std::shared_ptr<view::BaseSwapViewAction> swapView;
  // The swapped stone that is not the combination's centre merges into it.
  const auto mergeOf = [this](const Combination& combination) {
    return combination.stone() == _stone1.get() ? _stone2 : _stone1;
  };
  // A centred combination wins: a rolled one is looked for only when there is none.
  if (std::shared_ptr<Combination> centred = SwapAction::getCenteredCombination(_combinations)) {
    std::shared_ptr<GameStone> merge = mergeOf(*centred);
    centred->mergeStone(merge.get());
    swapView = std::make_shared<view::MergeSwapViewAction>(centred->stone()->sharedFromThis<GameStone>(), merge);
  } else if (std::shared_ptr<Combination> rolled = SwapAction::getRolledCombination(_combinations)) {
    rolled->mergeStone(mergeOf(*rolled).get());
    // When the second stone has the ice cream effect this block is skipped, so the stones stay
    // exchanged and the regular view plays. Otherwise the exchange is undone and the explosion is
    // queued with no delay and no swap view.
    if (_stone2->effect() != StoneEffect::ICE_CREAM) {
      // A rolled ice cream explodes where it stood: the stones go back.
      if (_stone1->effect() == StoneEffect::ICE_CREAM && SwapAction::iceCreamNoSwap(*_stone1, *_stone2))
        field.swapPositions(*_stone1, *_stone2);
      else
        field.swap(_stone1, _stone2);
      startExplosions(0);
      return;
    }
  }
  if (!swapView) swapView = std::make_shared<view::RegularSwapViewAction>(_stone1, _stone2, SWAP_VIEW_DURATION);
  timeline.addAction(swapView, 0);
  // The wait is the length of whichever view was chosen, so the explosion does not cut into the
  // swap's picture.
  startExplosions(swapView->getDurration());
}

void BossAISwapAction::startExplosions(float delay) { explodeCombinations(_combinations, delay); }

void BossAISwapAction::explodeCombinations(const CombinationList& combinations, float delay) {
  GameTimeline& timeline = *factory->timeline;
  SwapAction::userMarchSet(combinations);
  // The cycle is started before the explosion is queued, so that the explosion falls within it.
  timeline.startCycle(1);
  timeline.addAction(std::make_shared<ExplodeCombinationsAction>(combinations, true), delay);
  timeline.addAction(std::make_shared<view::BossAIHideHandViewAction>(), 0);
  // Cleared as soon as the explosion is queued, not when it goes off; with a long delay the flag
  // is down well before the stones go.
  factory->field->bossAIMove = false;
}

}  // namespace vantrel::game::timeline::actions
