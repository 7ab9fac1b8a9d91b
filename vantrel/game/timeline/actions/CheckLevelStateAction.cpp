/*
 * Queues the field's deactivation when explosions have been counted on the timeline and the field
 * reports the level's end.
 */
#include "vantrel/game/timeline/actions/CheckLevelStateAction.h"

#include "vantrel/game/GameField.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"

namespace vantrel::game::timeline::actions {

CheckLevelStateAction::CheckLevelStateAction() = default;
CheckLevelStateAction::~CheckLevelStateAction() = default;

void CheckLevelStateAction::execute() {
  if (!factory || !factory->timeline || !factory->field) return;
  // With a count of 0 the field is not asked at all; any non-zero answer counts as an end.
  if (factory->timeline->explodeActionsExecuted > 0 && factory->field->isLevelEnd() != 0)
    factory->timeline->addAction(std::make_shared<view::DeactivateFieldAction>("DEFAULT"), 0);
}

}  // namespace vantrel::game::timeline::actions
