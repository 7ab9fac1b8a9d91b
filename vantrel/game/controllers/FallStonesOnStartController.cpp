/*
 * Decides at game start whether the timeline opens a cycle or falling gets locked, never both. The
 * field is scanned once for ready combinations, and that list together with the builder's
 * fallingStart flag picks the outcome. Without a field or a timeline nothing happens.
 */
#include "vantrel/game/controllers/FallStonesOnStartController.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"

namespace vantrel::game::controllers {

FallStonesOnStartController::FallStonesOnStartController() = default;
FallStonesOnStartController::~FallStonesOnStartController() = default;

void FallStonesOnStartController::executeGameStartMechanic() {
  if (!_field || !_timeline) return;
  FieldBuilder::CombinationList ready;
  FieldBuilder::getAllCombinations(*_field, false, ready);
  const bool fallingStart = _fieldBuilderDO && _fieldBuilderDO->fallingStart;
  // A missing builder object counts as fallingStart being false, so such a board is locked unless
  // a combination is ready.
  if (!fallingStart && ready.empty()) {
    // The first explosion lifts it (MechanicModeController::releaseFallStoneLock).
    if (_fallController) _fallController->lock(true);
    return;
  }
  _timeline->startCycle(GAME_START_MODE);
  // With fallingStart set and no combination ready, the cycle starts without an explosion from
  // here. The list is moved into the action, so nothing may read it after this statement.
  if (!ready.empty())
    _timeline->addAction(std::make_shared<timeline::actions::ExplodeCombinationsAction>(std::move(ready), false), 0);
}

INJECT_CLASS(FallStonesOnStartController, "com.tramlo.vantrel.game.controllers.FallStonesOnStartController", nullptr,
    R"({"vars":[{"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
    R"({"name":"_fieldBuilderDO","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
    R"({"name":"_fallController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.AbstractStonePathfinder"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"}]})")
    .ctor<>()
    .field("_timeline", &FallStonesOnStartController::_timeline)
    .field("_fieldBuilderDO", &FallStonesOnStartController::_fieldBuilderDO)
    .field("_fallController", &FallStonesOnStartController::_fallController)
    .field("_field", &FallStonesOnStartController::_field);

}  // namespace vantrel::game::controllers
