/*
 * Swaps two stones on the field, then explodes what the swap lined up. The field changes at once,
 * while the picture takes `SWAP_TIME`; a follow-up action filed for that moment calls back into
 * `startExplosions`. There, either a booster cycle opens and the matches explode, or the field and
 * boosters are activated again.
 */
#include "vantrel/game/timeline/actions/BonusSwapAction.h"

#include <utility>

#include "vantrel/game/Combination.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/timeline/actions/view/ActivateBoostersAction.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/BonusSwapViewAction.h"
#include "vantrel/game/timeline/actions/view/RegularSwapViewAction.h"

namespace vantrel::game::timeline::actions {

BonusSwapAction::BonusSwapAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2)
    : _stone1(std::move(stone1)), _stone2(std::move(stone2)) {}
BonusSwapAction::~BonusSwapAction() = default;

void BonusSwapAction::execute() { swap(); }

void BonusSwapAction::swap() {
  // If anything is missing here, no animation is filed, and so no follow-up step either.
  if (!factory || !factory->field || !_stone1 || !_stone2) return;
  factory->field->swap(_stone1, _stone2);
  makeAnimation();
}

void BonusSwapAction::makeAnimation() {
  GameTimeline* timeline = factory ? factory->timeline : nullptr;
  if (!timeline) return;
  timeline->addAction(std::make_shared<view::RegularSwapViewAction>(_stone1, _stone2, SWAP_TIME), 0);
  scheduleSwapEnd();
}

void BonusSwapAction::scheduleSwapEnd() {
  GameTimeline* timeline = factory ? factory->timeline : nullptr;
  if (!timeline) return;
  // The step comes from the timeline, not from the picture's clock, so a
  // board with no view plays it at the same frame.
  timeline->addAction(std::make_shared<view::BonusSwapViewAction>(_stone1, _stone2), SWAP_TIME);
  // The follow-up shares ownership of this swap, which keeps the stones and this object alive
  // until it runs. The swap therefore has to be owned by a shared pointer itself.
  timeline->addAction(std::make_shared<BonusSwapExplodeAction>(sharedFromThis<BonusSwapAction>()), SWAP_TIME);
}

void BonusSwapAction::startExplosions() {
  if (!factory || !factory->field || !factory->timeline) return;
  GameTimeline& timeline = *factory->timeline;
  CombinationList matches = factory->field->findCombinations({_stone1, _stone2}, false);
  // A swap without a match is allowed: the stones stay where they are and no cycle starts. Both
  // activations are filed here because this path files no explosion.
  if (matches.empty()) {
    timeline.addAction(std::make_shared<view::ActivateFieldAction>(LOCK_KEY), 0);
    timeline.addAction(std::make_shared<view::ActivateBoostersAction>(), 0);
    return;
  }
  // The marks go on before the list is moved into the explode action, since `matches` must not be
  // relied on after that. The cycle is opened before the explosion is filed, so the explosion
  // belongs to it.
  userMarchSet(matches);
  timeline.startCycle(BOOSTER_CYCLE);
  timeline.addAction(std::make_shared<ExplodeCombinationsAction>(std::move(matches), true), 0);
}

// Super combinations and null entries are passed over; the others are marked as the player's own
// move.
void BonusSwapAction::userMarchSet(const CombinationList& combinations) {
  for (const auto& combination : combinations)
    if (combination && !combination->isSuper()) combination->userMarch(true);
}

BonusSwapExplodeAction::BonusSwapExplodeAction(std::shared_ptr<BonusSwapAction> swap) : _swap(std::move(swap)) {}
BonusSwapExplodeAction::~BonusSwapExplodeAction() = default;

void BonusSwapExplodeAction::execute() {
  if (_swap) _swap->startExplosions();
}

}  // namespace vantrel::game::timeline::actions
