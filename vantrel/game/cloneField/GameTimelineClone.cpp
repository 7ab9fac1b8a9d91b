/*
 * Hands the display clock from the level's timeline to the copy's and back, and runs a trial's
 * deferred start ahead of the step that needs it. addJugger and removeJugger work as a pair around
 * a trial.
 */
#include "vantrel/game/cloneField/GameTimelineClone.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/cloneField/CloneGame.h"

namespace vantrel::game::cloneField {

GameTimelineClone::GameTimelineClone() { timeScale = static_cast<float>(GameTimelineClone::getTimeScale()); }

GameTimelineClone::~GameTimelineClone() = default;

void GameTimelineClone::addJugger() {
  if (_gameTimeline == nullptr) return;
  GameTimelineUnitTest::addJugger();
  _gameTimeline->removeJugger();
  _gameTimeline->hold(true);
}

void GameTimelineClone::advanceTime(float time) {
  if (CloneGame* game = _starting) {
    // Cleared before the call, so the start runs once and one set during runStart waits for the
    // next step.
    _starting = nullptr;
    game->runStart();
  }
  GameTimelineUnitTest::advanceTime(time);
}

void GameTimelineClone::removeJugger() {
  // Read before the base call leaves the clock; a timeline that never held it must not release the
  // level's.
  const bool held = onClock();
  GameTimelineUnitTest::removeJugger();
  if (held && _gameTimeline != nullptr && !_gameTimeline->destroyed()) {
    _gameTimeline->hold(false);
    _gameTimeline->addJugger();
  }
}

INJECT_EXTERNAL_CLASS(GameTimelineClone, "com.tramlo.vantrel.game.cloneField.GameTimelineClone",
                      "com.tramlo.admin.unitTest.GameTimelineUnitTest", nullptr)
    .ctor<>();

}  // namespace vantrel::game::cloneField
