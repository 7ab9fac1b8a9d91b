/*
 * Compares the moves made with the move budget, both read from the level counter on each call.
 * Outside the moves mode the goal asks for nothing: it is complete with full progress. The
 * requirement's goal-fail flag picks the rule, either a limit not to be passed or a number to be
 * hit exactly.
 */
#include "vantrel/game/requirements/checkers/MoveChecker.h"

#include <algorithm>
#include <typeinfo>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/requirements/checkers/CounterRule.h"

namespace vantrel::game::requirements::checkers {

namespace {

bool movesMode(const LevelCounter& counter) { return counter.mode() == LevelCounter::MODE_MOVES; }

}  // namespace

MoveChecker::MoveChecker() = default;
MoveChecker::~MoveChecker() = default;

std::string MoveChecker::requirementType() const { return std::string(RequirementTypes::MOVES); }

bool MoveChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  if (!movesMode(counter)) return true;
  const std::int32_t budget = counter.getValue(LevelCounter::HAS_MOVES);
  const std::int32_t made = counter.getValue(LevelCounter::MOVE_COUNT);
  // For a goal-fail requirement the budget is a ceiling: 15 made of 20 is complete and 21 is not.
  // Otherwise 15 and 21 both fail and only 20 completes.
  return requirement.isGoalFail() ? budget >= made : budget == made;
}

double MoveChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  if (!movesMode(counter)) return 1;
  const std::int32_t budget = counter.getValue(LevelCounter::HAS_MOVES);
  const std::int32_t made = counter.getValue(LevelCounter::MOVE_COUNT);
  // Tested before the budget, so 0 moves on a budget of 0 give 0 and not 1.
  if (made < 1) return 0;
  // No budget: it is used up; avoids an infinite progress.
  if (budget < 1) return 1;
  // The cast keeps the fraction: 15 of 20 gives 0.75, where integer division would give 0. 25 of
  // 20 gives 1.25, which is capped at 1 only for a goal-fail requirement.
  const double value = static_cast<double>(made) / budget;
  return requirement.isGoalFail() ? std::min(value, 1.0) : value;
}

std::string MoveChecker::subType(const LevelRequirement& /*requirement*/) { return ""; }

bool MoveChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& /*field*/, const GameStone& /*stone*/, bool /*unitTest*/) {
  return false;
}

bool MoveChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view /*key*/) {
  return false;
}

// Gives the raw number of moves in every mode; isComplete and progress read the counter themselves
// and do not call this.
std::int32_t MoveChecker::count(const LevelRequirement& /*requirement*/, const LevelCounter& counter) {
  return counter.getValue(LevelCounter::MOVE_COUNT);
}

void MoveChecker::reset() {}
// A subclass may keep something to reset.
bool MoveChecker::resetKeepsNothing() const { return typeid(*this) == typeid(MoveChecker); }

bool MoveChecker::judgedByKeys(const LevelRequirement& /*requirement*/, std::vector<std::string_view>& keys) const {
  keys.push_back(LevelCounter::HAS_MOVES);
  keys.push_back(LevelCounter::MOVE_COUNT);
  return true;
}

INJECT_EXTERNAL_CLASS(MoveChecker, "com.tramlo.vantrel.game.requirements.checkers.MoveChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
