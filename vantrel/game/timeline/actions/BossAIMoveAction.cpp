/*
 * Asks the hint manager for the opponent's best move and queues the action that plays it. The
 * answer comes through an event: execute registers the listener, and onCombinationFound removes
 * it, takes the combination and either plays it or hands the turn back. Without a manager execute
 * calls onCombinationFound directly, so both routes end in the same code.
 */
#include "vantrel/game/timeline/actions/BossAIMoveAction.h"

#include <algorithm>

#include "foundation/Callback.h"
#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/BossAIMoveCombinationAction.h"
#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"

namespace vantrel::game::timeline::actions {

using unitTest::behaviorPatterns::BossAIHintManager;

BossAIMoveAction::BossAIMoveAction() = default;
BossAIMoveAction::~BossAIMoveAction() = default;

// A missing controller, settings or constants object means normal speed. It is static so that the
// other actions of the opponent's move can ask the same question.
bool BossAIMoveAction::speedUp(const ActionsFactory& factory) {
  const requirements::BossSettings* settings =
      factory.bossAIController ? factory.bossAIController->bossSettings() : nullptr;
  return settings && settings->speedUp && factory.constants && factory.constants->testGame();
}

void BossAIMoveAction::execute() {
  BossAIHintManager* hints = factory->bossAIHintManager;
  if (!hints || !hints->dispatcher) {
    foundation::events::Event none(BossAIHintManager::COMBINATION_ANALIZE_COMPLETE);
    onCombinationFound(none);
    return;
  }
  // The listener holds a bare this, so the action must own itself until the answer comes, even if
  // its other owners let go of it.
  _self = sharedFromThis<BossAIMoveAction>();
  _hints = hints;
  // Registered before the analysis starts, so an answer given during the call below is not missed.
  hints->dispatcher->addEventListener(BossAIHintManager::COMBINATION_ANALIZE_COMPLETE,
                                      foundation::events::EventListener(this, &BossAIMoveAction::onCombinationFound));
  hints->startAnalyzeCombinations();
}

void BossAIMoveAction::onCombinationFound(foundation::events::Event& /*event*/) {
  // Dropped when this call returns.
  const std::shared_ptr<BossAIMoveAction> keep = std::move(_self);
  // The factory may be gone when the level is taken down; the manager answering is not.
  BossAIHintManager* hints = _hints != nullptr ? _hints : factory->bossAIHintManager;
  // Removed before the early returns, so that the dispatcher does not keep a pointer to an action
  // that is about to go.
  if (hints && hints->dispatcher)
    hints->dispatcher->removeEventListener(BossAIHintManager::COMBINATION_ANALIZE_COMPLETE,
                                           foundation::events::EventListener(this, &BossAIMoveAction::onCombinationFound));
  // The level is being taken down: nothing more to play.
  if (hints && hints->disposing()) return;
  // No manager is treated like an analysis that found nothing.
  std::shared_ptr<Combination> combination = hints ? hints->getBestCombination() : nullptr;
  if (!combination) {
    // Nothing else would give the turn back: the board would stay locked.
    Cc::warn("BossAIMoveAction: the opponent's analysis found no move; the turn returns to the player");
    factory->field->bossAIMove = false;
    if (factory->bossAIController) factory->bossAIController->returnToUserControl();
    return;
  }
  if (!combination->isSuper()) combination->userMarch(true);
  factory->timeline->addAction(std::make_shared<BossAIMoveCombinationAction>(combination), getDelayStart());
}

float BossAIMoveAction::getDelayStart() const {
  if (speedUp(*factory)) return SPEED_UP_DELAY;
  // Seconds of the display clock, so a replay waits as the recording did.
  const double analysis = factory->bossAIHintManager ? factory->bossAIHintManager->getAnalizeTime() : 0.0;
  // Only the rest of the least time is waited: an analysis of 0.4 s leaves 0.6 s, and one of 1.3 s
  // leaves 0, never a negative delay.
  return static_cast<float>(std::max(static_cast<double>(LEAST_ANALYSIS_TIME) - analysis, 0.0));
}

}  // namespace vantrel::game::timeline::actions
