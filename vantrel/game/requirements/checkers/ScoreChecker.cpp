/*
 * Judges a goal by the "scores" counter alone. Completion and progress both take the number from
 * count and leave the comparison with the requirement to CounterRule. No stone is tied to the
 * goal, so callers can recognise it only by its counter key.
 */
#include "vantrel/game/requirements/checkers/ScoreChecker.h"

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

ScoreChecker::ScoreChecker() = default;
ScoreChecker::~ScoreChecker() = default;

std::string ScoreChecker::requirementType() const { return std::string(RequirementTypes::SCORES); }

bool ScoreChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double ScoreChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  // The explicit false sets an argument that the other goals judged through CounterRule here leave
  // at its default, so this call must not be merged with theirs.
  return CounterRule::progress(requirement, count(requirement, counter), false);
}

std::string ScoreChecker::subType(const LevelRequirement& /*requirement*/) { return ""; }

bool ScoreChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& /*field*/, const GameStone& /*stone*/, bool /*unitTest*/) {
  return false;
}

bool ScoreChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view key) {
  return key == "scores";
}

std::int32_t ScoreChecker::count(const LevelRequirement& /*requirement*/, const LevelCounter& counter) {
  return CounterRule::count(counter, "scores");
}

void ScoreChecker::reset() {}
// A subclass may keep something to reset.
bool ScoreChecker::resetKeepsNothing() const { return typeid(*this) == typeid(ScoreChecker); }

// The key must stay the one that count reads, or a caller that watches it would miss a change in
// the result.
bool ScoreChecker::judgedByKeys(const LevelRequirement& /*requirement*/, std::vector<std::string_view>& keys) const {
  keys.push_back("scores");
  return true;
}

// The dotted name is plain text that the compiler does not tie to the class, so renaming the C++
// class leaves it unchanged.
INJECT_EXTERNAL_CLASS(ScoreChecker, "com.tramlo.vantrel.game.requirements.checkers.ScoreChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
