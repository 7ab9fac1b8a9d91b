/*
 * Judges fish goals by the counter value kept under the name of the fish stone type. count reads
 * it, and isComplete and progress pass the result to CounterRule for comparison with the goal's
 * count. The same type object decides whether a stone serves the goal, so stones and counter are
 * tied together through StoneType::FISH and not through a literal key.
 */
#include "vantrel/game/requirements/checkers/FishChecker.h"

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

FishChecker::FishChecker() = default;
FishChecker::~FishChecker() = default;

std::string FishChecker::requirementType() const { return std::string(RequirementTypes::FISH); }

bool FishChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double FishChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

// Empty whatever the goal holds: a subtype set on a fish goal has no effect on any answer here.
std::string FishChecker::subType(const LevelRequirement& /*requirement*/) { return ""; }

// Compares the type objects themselves, not their names, and does not ask where the stone lies.
bool FishChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& /*field*/, const GameStone& stone, bool /*unitTest*/) {
  return stone.getStoneType() == StoneType::FISH;
}

bool FishChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view key) {
  return key == StoneType::FISH->name();
}

// StoneType::FISH is dereferenced here, so it must be set up before a goal is judged.
// goalCounterKey and judgedByKeys take the key from the same place and should change along with
// this.
std::int32_t FishChecker::count(const LevelRequirement& /*requirement*/, const LevelCounter& counter) {
  return CounterRule::count(counter, StoneType::FISH->name());
}

void FishChecker::reset() {}
// A subclass may keep something to reset.
bool FishChecker::resetKeepsNothing() const { return typeid(*this) == typeid(FishChecker); }

bool FishChecker::judgedByKeys(const LevelRequirement& /*requirement*/, std::vector<std::string_view>& keys) const {
  keys.push_back(StoneType::FISH->name());
  return true;
}

INJECT_EXTERNAL_CLASS(FishChecker, "com.tramlo.vantrel.game.requirements.checkers.FishChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
