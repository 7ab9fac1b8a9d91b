/*
 * Judges whether a boss opponent has met its own list of goals. The list comes from the boss
 * settings in the requirement, and each goal is handed to the level-complete controller together
 * with the opponent's counter. isComplete and progress follow that path, and mayContinue walks the
 * same list to tell whether play can go on. The injected _counter is a different one, read for the
 * player's colour.
 */
#include "vantrel/game/requirements/checkers/BossAIChecker.h"

#include <typeinfo>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/selector/SelectType.h"

namespace vantrel::game::requirements::checkers {

namespace {

// Without boss settings the result is an empty list. That list is static because a reference is
// returned, and a local one would be gone by the time the caller used it.
const LevelRequirement::List& opponentGoals(const LevelRequirement& bossReq) {
  static const LevelRequirement::List none;
  const auto& settings = bossReq.bossSettings();
  return settings ? settings->requirements : none;
}

}  // namespace

// mayContinue looks up the key alone, so the mapped value has no effect there.
const std::map<std::string, bool, std::less<>> BossAIChecker::MAY_CONTINUE_REQUIREMENTS = {
    {std::string(RequirementTypes::CELL_COLOR), true}};

BossAIChecker::BossAIChecker() = default;
BossAIChecker::~BossAIChecker() = default;

// Null when no controller is injected or when it holds no counter. The raw pointer does not keep
// the counter alive.
LevelCounter* BossAIChecker::opponentCounter() const {
  return _bossAIController ? _bossAIController->bossCounter().get() : nullptr;
}

std::string BossAIChecker::requirementType() const { return std::string(RequirementTypes::BOSS_AI); }

// Goals are judged in list order, and the first unfinished one ends the walk with false. A colour
// goal can return true at once, and goals after it are then not examined. An empty list gives
// true.
bool BossAIChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& /*counter*/,
                               bool /*forModeTrigger*/) {
  LevelCounter* opponent = opponentCounter();
  for (const auto& goal : opponentGoals(requirement)) {
    // The player's colour is gone and no chest can bring it back.
    if (goal->getType() == RequirementTypes::CELL_COLOR && _counter != nullptr &&
        _counter->getValue(CellColor::LIGHT->nameColor()) == 0 &&
        !(_chestController && _chestController->haveCellColor(CellColor::LIGHT, selector::SelectType::ACTIVE_FIELD))) {
      return true;
    }
    // A missing controller makes the goal count as unfinished.
    if (_lCController == nullptr || !_lCController->checkRequirementComplete(*goal, opponent, false)) return false;
  }
  return true;
}

// The mean of the goals' progress, each with equal weight: 0.5 and 1 give 0.75.
double BossAIChecker::progress(const LevelRequirement& requirement, const LevelCounter& /*counter*/) {
  const auto& goals = opponentGoals(requirement);
  // No goals of its own: the opponent counts as done, as isComplete says.
  if (goals.empty() || _lCController == nullptr) return goals.empty() ? 1 : 0;
  LevelCounter* opponent = opponentCounter();
  double total = 0;
  for (const auto& goal : goals) total += _lCController->getRequirementProgress(*goal, opponent);
  // The early return above has dealt with an empty list, so the divisor is at least 1.
  return total / static_cast<double>(goals.size());
}

std::string BossAIChecker::subType(const LevelRequirement& requirement) { return requirement.getType(); }

bool BossAIChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& /*field*/,
                                const GameStone& /*stone*/, bool /*unitTest*/) {
  return false;
}

bool BossAIChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view /*key*/) { return false; }

// Reads the counter passed in, not the opponent's, under the requirement's type text.
std::int32_t BossAIChecker::count(const LevelRequirement& requirement, const LevelCounter& counter) {
  return counter.getValue(requirement.getType());
}

void BossAIChecker::reset() {}
// A subclass may keep something to reset.
bool BossAIChecker::resetKeepsNothing() const { return typeid(*this) == typeid(BossAIChecker); }

// An unfinished goal gives true straight away. When all are complete, the answer is true only if
// one of them is of type "cell_color"; an empty list gives false.
bool BossAIChecker::mayContinue(const LevelRequirement& bossReq) {
  LevelCounter* opponent = opponentCounter();
  for (const auto& goal : opponentGoals(bossReq)) {
    if (_lCController == nullptr || !_lCController->checkRequirementComplete(*goal, opponent, false)) return true;
    if (MAY_CONTINUE_REQUIREMENTS.count(goal->getType()) > 0) return true;
  }
  return false;
}

// The four pointers start as null and are registered here by name, so renaming a member means
// changing its text in both the metadata and the field call.
INJECT_CLASS(BossAIChecker, "com.tramlo.vantrel.game.requirements.checkers.BossAIChecker", nullptr,
             R"({"vars":[{"name":"_bossAIController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"},)"
             R"({"name":"_lCController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCompleteController"},)"
             R"({"name":"_counter","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.LevelCounter"},)"
             R"({"name":"_chestController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.controllers.ChestController"}]})")
    .ctor<>()
    .field("_bossAIController", &BossAIChecker::_bossAIController)
    .field("_lCController", &BossAIChecker::_lCController)
    .field("_counter", &BossAIChecker::_counter)
    .field("_chestController", &BossAIChecker::_chestController);

}  // namespace vantrel::game::requirements::checkers
