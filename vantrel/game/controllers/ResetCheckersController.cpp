/*
 * Resets the field's checkers when the timeline step runs, provided the timeline has counted
 * executed explode actions. With that count at zero, or with either injected pointer null, the
 * step does nothing.
 */
#include "vantrel/game/controllers/ResetCheckersController.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/timeline/GameTimeline.h"

namespace vantrel::game::controllers {

ResetCheckersController::ResetCheckersController() = default;
ResetCheckersController::~ResetCheckersController() = default;

void ResetCheckersController::execute() {
  // The count is only read here, not cleared, so each run with a nonzero count resets the checkers
  // again.
  if (_gameTimeline && _field && _gameTimeline->explodeActionsExecuted != 0) _field->resetCheckers();
}

INJECT_CLASS(ResetCheckersController, "com.tramlo.vantrel.game.controllers.ResetCheckersController", nullptr,
    R"({"vars":[{"name":"_gameTimeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"}]})")
    .ctor<>()
    .field("_gameTimeline", &ResetCheckersController::_gameTimeline)
    .field("_field", &ResetCheckersController::_field);

}  // namespace vantrel::game::controllers
