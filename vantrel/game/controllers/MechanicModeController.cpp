/*
 * Steps the cascade of old-mode boards by toggling one lock on the fall controller. A cycle start
 * closes the lock; the first cycle end opens it, and the next runs the fall unlocked, cleans
 * matches by hand and closes it again. In other modes the cycle hooks are declined and only
 * releaseFallStoneLock acts.
 */
#include "vantrel/game/controllers/MechanicModeController.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/controllers/CombinationsCleanController.h"
#include "vantrel/game/timeline/EmptyAction.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"

namespace vantrel::game::controllers {

MechanicModeController::MechanicModeController() = default;
MechanicModeController::~MechanicModeController() = default;

void MechanicModeController::initialise() {
  _canExecute = _fieldBuilderDo && _fieldBuilderDo->oldMode;
  _emptyAction = std::make_shared<timeline::EmptyAction>();
  // Only this controller cleans combinations in the old mode.
  if (_canExecute && _combinationClean) _combinationClean->lock(true);
}

void MechanicModeController::executeCycleStartMechanic() {
  if (_timeline) _timeline->addAction(std::make_shared<timeline::actions::view::DeactivateFieldAction>("DEFAULT"), 0);
  if (_fallController) _fallController->lock(true);
}

std::string MechanicModeController::executeCycleEndMechanic() {
  if (!_fallController || !_timeline) return NONE;
  _fallController->executeCycleEndMechanic();
  // Tested after the fall controller's own pass, so its state then picks the branch. A closed lock
  // is only opened here; cleaning waits for a later pass.
  if (_fallController->lock()) {
    _fallController->lock(false);
    return BREAK;
  }
  const bool exploded = _combinationClean && _combinationClean->manualExecute();
  // Closed again whether or not anything exploded, so that the next pass starts with the opening
  // step.
  _fallController->lock(true);
  if (exploded) return BREAK;
  if (_timeline->isTimelineEmpty()) return NONE;
  // Other work is still on the timeline: the shared empty action from initialise is filed for 0.2
  // and BREAK returned, where NONE would report nothing left to do.
  _timeline->addAction(_emptyAction, WAIT_DELAY);
  return BREAK;
}

void MechanicModeController::releaseFallStoneLock() {
  // The flag is set only once a closed lock was really found, so a call that finds it open does
  // not use up the single release.
  if (_canExecute || _releasedOnStart || !_fallController || !_fallController->lock()) return;
  _fallController->lock(false);
  if (_combinationClean) _combinationClean->lock(false);
  _releasedOnStart = true;
}

INJECT_CLASS(MechanicModeController, "com.tramlo.vantrel.game.controllers.MechanicModeController", nullptr,
    R"({"vars":[{"name":"_fieldBuilderDo","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"},)"
    R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"},)"
    R"({"name":"_fallController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.AbstractStonePathfinder"},)"
    R"({"name":"_combinationClean","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.CombinationsCleanController"}],)"
    R"("methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_fieldBuilderDo", &MechanicModeController::_fieldBuilderDo)
    .field("_timeline", &MechanicModeController::_timeline)
    .field("_fallController", &MechanicModeController::_fallController)
    .field("_combinationClean", &MechanicModeController::_combinationClean)
    .method("initialise", &MechanicModeController::initialise);

}  // namespace vantrel::game::controllers
