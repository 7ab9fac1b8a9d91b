/*
 * Chooses the opponent's move by steering the inherited analysis through its virtual hooks. While
 * the base initialises, cloneField, getRequirements, addChecker and setWeight feed it the
 * opponent's copy, goals, random stream and weights. An analysis then tries the candidates one
 * after another on the shared copy, and the base picks one by queue order or by a weighted draw
 * before the completion event goes out. changePriority, resetPriority and updateEase alter the
 * checkers' weights for that draw, working from each checker's percent() and not from its current
 * weight.
 */
#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"

#include <string>

#include "foundation/Cc.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/BehaviorConfig.h"
#include "vantrel/domain/BehaviorData.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/unitTest/CloneGameBuilder.h"
#include "vantrel/game/unitTest/behaviorPatterns/TestData.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/TypeCombinationChecker.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::unitTest::behaviorPatterns {

namespace {

bool listed(const std::vector<int>& types, int type) {
  for (int t : types)
    if (t == type) return true;
  return false;
}

}  // namespace

// Built on the first call and shared from then on, so the list does not depend on the order in
// which static objects are initialised.
const std::vector<int>& BossAIHintManager::BOSS_PRIORITY_TYPES() {
  static const std::vector<int> types{domain::BehaviorData::TYPE_EXECUTED_GOAL, domain::BehaviorData::TYPE_COLOR_CELLS,
                                      domain::BehaviorData::TYPE_SUPER_COMBO};
  return types;
}

const std::vector<int>& BossAIHintManager::EASE_PRIORITY_TYPES() {
  static const std::vector<int> types{domain::BehaviorData::TYPE_RANDOM};
  return types;
}

BossAIHintManager::BossAIHintManager() = default;
BossAIHintManager::~BossAIHintManager() = default;

// Without a controller that can execute, the base is never initialised: there are no checkers and
// no builder, and a later start is answered at once with no move.
void BossAIHintManager::initilize() {
  if (_bossAIController == nullptr || !_bossAIController->canExecute()) return;
  const requirements::BossSettings* settings = _bossAIController->bossSettings();
  if (settings == nullptr || !settings->testData.isMap())
    Cc::warn("BossAIHintManager: the opponent's settings have no \"testData\"; every behaviour weighs 1.0");
  // Creates _goalUtils and calls the overrides below, so the opponent's counter can be handed over
  // only afterwards.
  HintsManager::initilize();
  // The level's counter keeps only the player's progress: the opponent's
  // goals are done or open by its own.
  if (_goalUtils) _goalUtils->progress(_bossAIController->bossCounter());
}

// The flag is set before the event goes out, so a listener can already see it through disposing().
// The best move is cleared first for the same reason: whoever reads it on this event finds none.
// With no analysis running, no event is sent.
void BossAIHintManager::destroy() {
  _disposing = true;
  if (!analyzing()) return;
  stopAnalyzeCombinations();
  _bestCombination = nullptr;
  graphics::M3GameEvent done(COMBINATION_ANALIZE_COMPLETE);
  dispatcher->dispatchEvent(done);
}

// Without a hints manager the builder stays null, and the base then declines to start an analysis.
void BossAIHintManager::cloneField() {
  if (_hintsManager != nullptr) _cloneGameBulder = _hintsManager->cloneGameBuilder();
}

HintsManager::RequirementList BossAIHintManager::getRequirements() const {
  return _bossAIController != nullptr ? _bossAIController->bossReq() : RequirementList();
}

void BossAIHintManager::addChecker(const CheckerPtr& checker, int queuePosition) {
  // Set before the base call, which runs the checker's inited(), so the generator is already in
  // place there.
  checker->setRandomGenerator(_random);
  HintsManager::addChecker(checker, queuePosition);
}

std::shared_ptr<TestData> BossAIHintManager::testData() {
  auto data = std::make_shared<TestData>();
  const requirements::BossSettings* settings = _bossAIController ? _bossAIController->bossSettings() : nullptr;
  // The level's parse has already refused keys that name no field.
  if (settings != nullptr) data->apply(settings->testData);
  return data;
}

// The base calls this at the end of its initialisation, once the checkers are added. It matches
// entries to checkers by type, so a checker added later would get no weight from here.
void BossAIHintManager::setWeight(const WeightList&, int, bool) {
  const std::shared_ptr<TestData> data = testData();
  WeightList weights;
  for (const domain::BehaviorConfig& config : domain::BehaviorConfig::CONFIGS())
    weights.push_back(std::make_shared<domain::BehaviorData>(config.typeBehavior(), data->typeWeight(config.typeBehavior())));
  HintsManager::setWeight(weights, data->ckQueue ? QUEUE_SELECT : RANDOM_SELECT, data->ckPriority);
}

// The weight in force now, including a change by changePriority or updateEase; percent() gives the
// unscaled figure.
int BossAIHintManager::weight(int type) const {
  for (const CheckerPtr& checker : _checkers)
    if (checker->type() == type) return checker->weight;
  return 0;
}

int BossAIHintManager::percent(int type) const {
  for (const CheckerPtr& checker : _checkers)
    if (checker->type() == type && checker->behaviorData) return checker->behaviorData->percent();
  return 0;
}

void BossAIHintManager::startAnalyzeCombinations() {
  if (analyzing()) return;
  // The copy serves one analysis at a time: the player's hint gives way.
  if (_hintsManager != nullptr && _hintsManager->analyzing()) _hintsManager->stopAnalyzeCombinations();
  // With no candidates the base starts and finishes within the call below: analyzing() is false
  // again, but _finished has gone from, say, 0 to 1 and the event is already out. Comparing the
  // counts avoids a second answer.
  const int finished = _finished;
  HintsManager::startAnalyzeCombinations();
  if (analyzing() || _finished != finished) return;
  // Not started (no copy, or one out of line with the board): the move
  // action waits for this answer to end the opponent's turn.
  Cc::warn("BossAIHintManager: the opponent's analysis could not start; it makes no move");
  _bestCombination = nullptr;
  graphics::M3GameEvent done(COMBINATION_ANALIZE_COMPLETE);
  dispatcher->dispatchEvent(done);
}

void BossAIHintManager::finishAnalyzeCombinations() {
  // The base makes this check too, but _finished must not move on an idle call, since
  // startAnalyzeCombinations takes a change as proof that the answer was sent.
  if (!analyzing()) return;
  ++_finished;
  HintsManager::finishAnalyzeCombinations();
}

void BossAIHintManager::analizeNextCombination() {
  // The base waits on a timer here. This adds the pause to the next action's delay on the timeline
  // instead, giving MOVE_DELAY + NEXT_DELAY. After the last candidate there is no action to delay,
  // and the analysis finishes at once.
  _extraDelay = NEXT_DELAY;
  analyzeAllCombinations();
}

double BossAIHintManager::clockSeconds() const {
  // With no timeline both readings of an analysis are 0, and so is its measured time. Otherwise
  // 120 frames of 0.05 give 6.
  if (_gameTimeline == nullptr) return 0;
  return static_cast<double>(_gameTimeline->currentFrame()) * static_cast<double>(_gameTimeline->frameTime());
}

int BossAIHintManager::getRandomCombinationIndex(int max) {
  // When the weights add up to 0 nothing is drawn from the stream, and index 0 makes findByRandom
  // take the first checker.
  return _random != nullptr && max > 0 ? _random->nextInt(max) : 0;
}

// Called by the base's random pick before it sorts and sums the weights; the queue pick does not
// use it.
void BossAIHintManager::changePriority() {
  const bool opponentTurn = _field != nullptr && !_field->player;
  if (_bossAIController == nullptr || _bossAIController->count() != 2 || !opponentTurn) return;
  _bossChangePriority = true;
  // Tripling percent() and not the current weight keeps repeated calls from compounding. With
  // three checkers at 1000 and one of them listed, its part goes from 1000 of 3000 to 3000 of
  // 5000.
  for (const CheckerPtr& checker : _checkers)
    if (checker->behaviorData && listed(BOSS_PRIORITY_TYPES(), checker->type()))
      checker->weight = checker->behaviorData->percent() * MULTIPLIER;
  Cc::log("Boss AI chenge priority on last move in bonus stack");
}

// The base calls this after every random pick, so the flag leaves the weights alone unless
// changePriority really changed them.
void BossAIHintManager::resetPriority() {
  if (!_bossChangePriority) return;
  _bossChangePriority = false;
  for (const CheckerPtr& checker : _checkers)
    if (checker->behaviorData) checker->weight = checker->behaviorData->percent();
}

// A multiplier of 100 or less changes nothing and leaves the one use open. A larger one spends it
// even if no checker matches, so the checkers and their weights must be set up before this is
// called.
void BossAIHintManager::updateEase(int multiplier) {
  if (multiplier < 101 || _easeChangePriority) return;
  _easeChangePriority = true;
  for (const CheckerPtr& checker : _checkers) {
    if (!checker->behaviorData || !listed(EASE_PRIORITY_TYPES(), checker->type())) continue;
    const int base = checker->behaviorData->percent();
    // Integer division comes first, so only whole hundreds count: 300 with a base of 1000 gives 3
    // * 1000 = 3000.
    checker->weight = multiplier / 100 * base;
    Cc::log("Update Ease Boss AI multiplier: " + std::to_string(multiplier) + ", defaultWeight: " +
            std::to_string(base) + ", currentWeight: " + std::to_string(checker->weight));
  }
}

// Every injection is optional: small boards in tests hold the controller without its neighbours.
INJECT_CLASS(BossAIHintManager, "com.tramlo.vantrel.game.unitTest.behaviorPatterns.BossAIHintManager",
    "com.tramlo.vantrel.game.unitTest.behaviorPatterns.HintsManager",
    R"({"vars":[{"name":"_bossAIController","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"},)"
    R"({"name":"_hintsManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.unitTest.behaviorPatterns.HintsManager"},)"
    R"({"name":"_random","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"}],)"
    R"("methods":[]})")
    .ctor<>()
    .field("_bossAIController", &BossAIHintManager::_bossAIController)
    .field("_hintsManager", &BossAIHintManager::_hintsManager)
    .field("_random", &BossAIHintManager::_random);

}  // namespace vantrel::game::unitTest::behaviorPatterns
