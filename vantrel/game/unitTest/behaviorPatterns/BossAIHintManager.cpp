#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"

#include <algorithm>
#include <string>

#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/directionRules/RULE_EQUAL_TYPE.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/requirements/BossSettings.h"

namespace vantrel::game::unitTest::behaviorPatterns {

namespace {
constexpr int TYPES = 17;
}

const std::vector<int>& BossAIHintManager::BOSS_PRIORITY_TYPES() {
  static const std::vector<int> types{1, 13, 15};
  return types;
}

const std::vector<int>& BossAIHintManager::EASE_PRIORITY_TYPES() {
  static const std::vector<int> types{TYPE_RANDOM};
  return types;
}

BossAIHintManager::BossAIHintManager() : dispatcher(std::make_shared<foundation::events::EventDispatcher>()) {}
BossAIHintManager::~BossAIHintManager() = default;

void BossAIHintManager::initilize() {
  if (!_bossAIController || !_bossAIController->canExecute()) return;
  const requirements::BossSettings* settings = _bossAIController->bossSettings();
  const foundation::Value test = settings ? settings->testData : foundation::Value();
  if (!test.isMap())
    Cc::warn("BossAIHintManager: the opponent's settings have no \"testData\"; every behaviour weighs 1.0");
  for (int type = 1; type <= TYPES; ++type) {
    const foundation::Value value = test.isMap() ? test["type" + std::to_string(type)] : foundation::Value();
    const double share = value.isNone() ? 1.0 : value.toNumber(1.0);
    _percents[type] = static_cast<int>(std::clamp(share * 1000, -2147483647.0, 2147483647.0));
    _weights[type] = _percents[type];
  }
}

int BossAIHintManager::percent(int type) const {
  auto it = _percents.find(type);
  return it == _percents.end() ? 0 : it->second;
}

int BossAIHintManager::weight(int type) const {
  auto it = _weights.find(type);
  return it == _weights.end() ? 0 : it->second;
}

void BossAIHintManager::updateEase(int multiplier) {
  if (multiplier < 101 || _easeChangePriority) return;
  _easeChangePriority = true;
  for (int type : EASE_PRIORITY_TYPES()) {
    if (!_percents.count(type)) continue;
    _weights[type] = multiplier / 100 * _percents[type];
    Cc::log("Update Ease Boss AI multiplier: " + std::to_string(multiplier) +
            ", defaultWeight: " + std::to_string(_percents[type]) + ", currentWeight: " + std::to_string(_weights[type]));
  }
}

void BossAIHintManager::changePriority() {
  const bool opponentTurn = _field && !_field->player;
  if (!_bossAIController || _bossAIController->count() != 2 || !opponentTurn) return;
  _bossChangePriority = true;
  for (int type : BOSS_PRIORITY_TYPES())
    if (_percents.count(type)) _weights[type] = _percents[type] * MULTIPLIER;
  Cc::log("Boss AI chenge priority on last move in bonus stack");
}

void BossAIHintManager::resetPriority() {
  if (!_bossChangePriority) return;
  _bossChangePriority = false;
  for (const auto& [type, value] : _percents) _weights[type] = value;
}

int BossAIHintManager::getRandomCombinationIndex(int max) { return _random && max > 0 ? _random->nextInt(max) : 0; }

void BossAIHintManager::startAnalyzeCombinations() {
  _bestCombination = nullptr;
  if (_field) {
    // The listing leaves its trial directions in the stones' last moves,
    // which later matches read: looking at the board must change nothing.
    _lastMoves.clear();
    for (int y = 0; y < _field->height(); ++y)
      for (int x = 0; x < _field->width(); ++x)
        if (_field->getCell(x, y))
          if (const auto& stone = _field->getStone(x, y)) _lastMoves.emplace_back(stone.get(), stone->lastMove);
    const GameField::CombinationList moves = _field->findPossibleCombination(directionRules::RULE_EQUAL_TYPE::instance);
    for (const auto& [stone, last] : _lastMoves) stone->lastMove = last;
    if (!moves.empty()) {
      changePriority();
      _bestCombination = moves[static_cast<std::size_t>(getRandomCombinationIndex(static_cast<int>(moves.size())))];
      resetPriority();
    }
  }
  foundation::events::Event done(COMBINATION_ANALIZE_COMPLETE);
  dispatcher->dispatchEvent(done);
}

// Every injection is optional: small boards in tests hold the controller without its neighbours.
INJECT_CLASS(BossAIHintManager, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.BossAIHintManager", nullptr,
    R"({"vars":[{"name":"_bossAIController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"},)"
    R"({"name":"_field","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.GameField"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"}],)"
    R"("methods":[{"name":"initilize","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_bossAIController", &BossAIHintManager::_bossAIController)
    .field("_field", &BossAIHintManager::_field)
    .field("_random", &BossAIHintManager::_random)
    .method("initilize", &BossAIHintManager::initilize);

}  // namespace vantrel::game::unitTest::behaviorPatterns
