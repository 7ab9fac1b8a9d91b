/*
 * Turns a combination made by a swipe into a running move. The stone is marked, the available
 * moves are recorded and the bonus controller updates the combination, all before the timeline
 * cycle starts and the explosion is filed.
 */
#include "vantrel/game/timeline/actions/ExplodeSwipeCombinationAction.h"

#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/controllers/SwipeBonusController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace vantrel::game::timeline::actions {

ExplodeSwipeCombinationAction::ExplodeSwipeCombinationAction(std::shared_ptr<Combination> combination)
    : _combination(std::move(combination)) {}
ExplodeSwipeCombinationAction::~ExplodeSwipeCombinationAction() = default;

void ExplodeSwipeCombinationAction::execute() {
  _combination->stone()->destructibleSwipe = true;
  analytics::CategoryLevels::addAvailableMovesList(factory->hintsManager->getCombinations());
  factory->swipeBonusController->updateCombination(*_combination);
  // Shares the Combination object that the bonus controller was just given, so the explosion works
  // on it as that update left it.
  auto explode =
      std::make_shared<ExplodeCombinationsAction>(ExplodeCombinationsAction::CombinationList{_combination}, true);
  GameTimeline& timeline = *factory->timeline;
  // Started before anything is filed: FallStonesAction returns at once while no cycle has started.
  timeline.startCycle(0);
  timeline.addAction(std::make_shared<view::DeactivateFieldAction>("SWIPE"), 0);
  timeline.addAction(explode, 0);
}

}  // namespace vantrel::game::timeline::actions
