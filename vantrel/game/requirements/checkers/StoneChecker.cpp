/*
 * Judges a goal by the counter named after one stone kind. The kind's name in the requirement
 * links the parts: it is the counter key, the sub-type and the name that a stone's type is
 * compared with. Completion and progress both start from count, so they cannot disagree about the
 * number.
 */
#include "vantrel/game/requirements/checkers/StoneChecker.h"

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

StoneChecker::StoneChecker() = default;
StoneChecker::~StoneChecker() = default;

std::string StoneChecker::requirementType() const { return std::string(RequirementTypes::STONE); }

bool StoneChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double StoneChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

std::string StoneChecker::subType(const LevelRequirement& requirement) { return requirement.getStone().value_or(""); }

// An absent kind equals no type name, so such a goal matches no stone. The stone's type must not
// be null here.
bool StoneChecker::isStoneGoal(const LevelRequirement& requirement, GameField& /*field*/, const GameStone& stone, bool /*unitTest*/) {
  return stone.stoneType()->name() == requirement.getStone();
}

// Here an absent kind becomes the empty key, so it matches an empty key and no other.
bool StoneChecker::goalCounterKey(const LevelRequirement& requirement, std::string_view key) {
  return key == requirement.getStone().value_or("");
}

// Hands over the optional itself, so CounterRule decides what an absent kind counts as.
std::int32_t StoneChecker::count(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::countNamed(counter, requirement.getStone());
}

void StoneChecker::reset() {}
// A subclass may keep something to reset.
bool StoneChecker::resetKeepsNothing() const { return typeid(*this) == typeid(StoneChecker); }

// The view borrows its text, so the string that holds the kind must outlive the use of keys.
bool StoneChecker::judgedByKeys(const LevelRequirement& requirement, std::vector<std::string_view>& keys) const {
  keys.push_back(requirement.getStone() ? std::string_view(*requirement.getStone()) : std::string_view());
  return true;
}

INJECT_EXTERNAL_CLASS(StoneChecker, "com.tramlo.vantrel.game.requirements.checkers.StoneChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
