/*
 * Brackets one move between a cycle start and a cycle end. The start step raises `_execute` and
 * announces the move; the end check stores the level state and lets the end step run only while
 * that flag is up, so a cycle end with no started move does nothing. The end step then works in a
 * fixed order: praise, combo reset, quest progress, the field's own end, music and the end event.
 * Injected services are tested before use, so a missing one drops only the work that needs it.
 */
#include "vantrel/game/controllers/MoveEndController.h"

#include <string>

#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/ShowComplementAction.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/quests/QuestEvent.h"
#include "vantrel/sound/SoundManager.h"

namespace vantrel::game::controllers {

namespace {
// Its id is past a string's own room: made with the program, not in the
// move that first plays it.
const std::string LEFT_MOVES_MUSIC = MoveEndController::MUSIC_LEFT_5_MOVES;
}  // namespace

MoveEndController::MoveEndController()
    : _moveBeginEvent(std::make_shared<graphics::M3GameEvent>(MOVE_BEGIN)),
      _moveEndEvent(std::make_shared<graphics::M3GameEvent>(MOVE_END)),
      _complementAction(std::make_shared<timeline::actions::view::ShowComplementAction>()) {}

MoveEndController::~MoveEndController() = default;

// Modes 0, 1 and 2 open a move; -1 or 3 does not. The level state has no say at the start.
bool MoveEndController::doExecuteCycleStart(int mode, int /*levelState*/) { return mode >= 0 && mode <= 2; }

void MoveEndController::executeCycleStartMechanic() {
  // Raised before the field and the `MOVE_BEGIN` listeners run, so both already see it set.
  analytics::CategoryLevels::superComboUserMove = true;
  _execute = true;
  if (_field) _field->startMove();
  if (_ed) {
    // Built anew for each move because it carries the field's current counter, or an empty value
    // without a field.
    graphics::M3GameEvent event(MOVE_BEGIN, _field ? foundation::Value(_field->getCounter()) : foundation::Value());
    _ed->dispatchEvent(event);
  }
}

bool MoveEndController::doExecuteCycleEnd(const std::string& /*reason*/, int levelState) {
  // Kept because the end step takes no arguments, and stored even when the answer is false.
  _levelStatus = levelState;
  return _execute;
}

std::string MoveEndController::executeCycleEndMechanic() {
  // Lowered first: a second cycle end before the next start is then refused by
  // `doExecuteCycleEnd`.
  _execute = false;
  // The same action object is queued after each praised move, which needs a set `player` and level
  // state 0.
  if (_field && _field->player && _levelStatus == 0 && _timeline) _timeline->addAction(_complementAction, 0);
  if (_scoreController) _scoreController->resetCombo();
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  // The counter is read while the move is still open, ahead of `endMove()`.
  quests::QuestEvent progress(quests::QuestEvent::PROGRESS_FIELD,
                              _field ? foundation::Value(_field->getCounter()) : foundation::Value());
  repository->dispatchEvent(progress);
  if (_field) _field->endMove();
  playSoundLeftMoves();
  if (_ed) _ed->dispatchEvent(*_moveEndEvent);
  return NONE;
}

void MoveEndController::playSoundLeftMoves() {
  if (!_counter || !_lcController) return;
  // With 20 moves given and 15 made, 5 are left and the music starts. The test is for equality, so
  // 4 left does not start it again, and a jump from 6 to 4 passes it by.
  const int left = _counter->getValue(LevelCounter::HAS_MOVES) - _counter->getValue(LevelCounter::MOVE_COUNT);
  if (left == MOVE_SOUND && _lcController->getStatus() == 0) {
    domain::M3Repository::getInstance()->soundManager()->playMusic(LEFT_MOVES_MUSIC);
  }
}

// Each variable in the JSON has a `.field` binding of the same name below; a new injected member
// takes an entry in both.
INJECT_CLASS(MoveEndController, "com.tramlo.vantrel.game.controllers.MoveEndController", nullptr,
    R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
    R"({"name":"_scoreController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.ScoreController"},)"
    R"({"name":"_lcController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
    R"({"name":"_hintsManager","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.unitTest.behaviorPatterns.HintsManager"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
    R"({"name":"_ed","metadata":[{"name":"I","value":[]}],"type":"foundation.events.IEventDispatcher"},)"
    R"({"name":"_timeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_field", &MoveEndController::_field)
    .field("_counter", &MoveEndController::_counter)
    .field("_scoreController", &MoveEndController::_scoreController)
    .field("_lcController", &MoveEndController::_lcController)
    .field("_hintsManager", &MoveEndController::_hintsManager)
    .field("_random", &MoveEndController::_random)
    .field("_ed", &MoveEndController::_ed)
    .field("_timeline", &MoveEndController::_timeline);

}  // namespace vantrel::game::controllers
