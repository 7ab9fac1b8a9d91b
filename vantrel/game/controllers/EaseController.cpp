/*
 * Hands one ease entry to two receivers: the stone generator refreshes itself, and the boss AI
 * hint manager gets the entry's ai value. initialize() has to run first, because it fetches the
 * entry and decides whether the cycle-end mechanic may run at all. Both the start and the cycle
 * end go through updateEase, which holds the entry back until its start move.
 */
#include "vantrel/game/controllers/EaseController.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/EaseData.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"

namespace vantrel::game::controllers {

EaseController::EaseController() = default;
EaseController::~EaseController() = default;

void EaseController::initialize() {
  _ease = _stoneGenerator ? _stoneGenerator->ease() : nullptr;
  _canExecute = _ease != nullptr;
  if (_canExecute) updateEase(true);
}

void EaseController::updateEase(bool immediately) {
  if (!_ease || !_counter) return;
  // The + 1 counts the move about to be made: with sm = 5 the entry is held back at counts 0 to 3
  // and applies from count 4, while an sm of 0 or 1 applies at once.
  if (_counter->getValue(LevelCounter::MOVE_COUNT) + 1 < _ease->sm) return;
  if (_stoneGenerator) _stoneGenerator->updateEase(immediately);
  if (_bossAIHintManager) _bossAIHintManager->updateEase(_ease->ai);
}

bool EaseController::doExecuteCycleEnd(const std::string& reason, int levelState) {
  return levelState == 0 && _canExecute && reason == CASCADE_END;
}

std::string EaseController::executeCycleEndMechanic() {
  updateEase(false);
  return NONE;
}

INJECT_CLASS(EaseController, "com.tramlo.vantrel.game.controllers.EaseController", nullptr,
    R"({"vars":[{"name":"_stoneGenerator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.stoneGenerators.StoneGenerator"},)"
    R"({"name":"_bossAIHintManager","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.unitTest.behaviorPatterns.BossAIHintManager"},)"
    R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"}]})")
    .ctor<>()
    .field("_stoneGenerator", &EaseController::_stoneGenerator)
    .field("_bossAIHintManager", &EaseController::_bossAIHintManager)
    .field("_counter", &EaseController::_counter);

}  // namespace vantrel::game::controllers
