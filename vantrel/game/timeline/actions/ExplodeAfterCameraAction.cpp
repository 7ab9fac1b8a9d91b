/*
 * Scans the board for combinations at the moment it runs and, if there are some, files one
 * ExplodeCombinationsAction with delay 0 to explode them together.
 */
#include "vantrel/game/timeline/actions/ExplodeAfterCameraAction.h"

#include "vantrel/FieldBuilder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"

namespace vantrel::game::timeline::actions {

ExplodeAfterCameraAction::ExplodeAfterCameraAction() = default;
ExplodeAfterCameraAction::~ExplodeAfterCameraAction() = default;

void ExplodeAfterCameraAction::execute() {
  ExplodeCombinationsAction::CombinationList combinations;
  FieldBuilder::getAllCombinations(*factory->field, false, combinations);
  if (combinations.empty()) return;
  // The flag keeps these stones out of bonus target selection until the filed action has handed
  // them to the exploder.
  factory->timeline->addAction(std::make_shared<ExplodeCombinationsAction>(std::move(combinations), true), 0);
}

}  // namespace vantrel::game::timeline::actions
