/*
 * Reacts to the start of a player's move by counting it, telling the opponent's controller whose
 * move it is and announcing the new count. Each injected part may be null and its step is then
 * skipped.
 */
#include "vantrel/game/controllers/UserMoveController.h"

#include "foundation/events/EventPhase.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::controllers {

UserMoveController::UserMoveController() : _movesEvent(std::make_unique<graphics::M3GameEvent>(UPDATE_MOVES_COUNT)) {}
UserMoveController::~UserMoveController() = default;

bool UserMoveController::doExecuteCycleStart(int mode, int levelState) { return mode == 0 && levelState == 0; }

// The order matters: the raised total is copied to the second counter, and the opponent's flags
// are set, before the event goes out, so its listeners read finished values.
void UserMoveController::executeCycleStartMechanic() {
  if (_counter) {
    _counter->addCounterValue(LevelCounter::MOVE_COUNT, 1);
    _counter->setCounterValue(LevelCounter::MOVES_MADE, _counter->getValue(LevelCounter::MOVE_COUNT));
  }
  if (_bossAIController) _bossAIController->userMarchAction();
  if (_ed) {
    // The event object is reused, so what the last dispatch left on it is wiped first; a cancel
    // set at one move would otherwise carry over to the next.
    _movesEvent->target(nullptr);
    _movesEvent->currentTarget(nullptr);
    _movesEvent->setPhase(foundation::events::EventPhase::AT_TARGET);
    _movesEvent->cancelFlag = _movesEvent->cancelNowFlag = false;
    _ed->dispatchEvent(*_movesEvent);
  }
}

INJECT_CLASS(UserMoveController, "com.tramlo.vantrel.game.controllers.UserMoveController", nullptr,
    R"({"vars":[{"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_bossAIController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"}]})")
    .ctor<>()
    .field("_ed", &UserMoveController::_ed)
    .field("_counter", &UserMoveController::_counter)
    .field("_bossAIController", &UserMoveController::_bossAIController);

}  // namespace vantrel::game::controllers
