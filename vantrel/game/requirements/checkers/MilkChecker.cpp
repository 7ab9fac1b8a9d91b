/*
 * Judges milk goals by the counter named by the goal's subtype, so goals with different subtypes
 * are tallied apart. count looks the value up, and isComplete and progress have CounterRule
 * compare it with the goal's count. The same subtype picks the stones, by the name of their
 * effect.
 */
#include "vantrel/game/requirements/checkers/MilkChecker.h"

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

MilkChecker::MilkChecker() = default;
MilkChecker::~MilkChecker() = default;

std::string MilkChecker::requirementType() const { return std::string(RequirementTypes::MILK); }

bool MilkChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double MilkChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

std::string MilkChecker::subType(const LevelRequirement& requirement) { return requirement.getSubType().value_or(""); }

bool MilkChecker::isStoneGoal(const LevelRequirement& requirement, GameField& /*field*/, const GameStone& stone, bool /*unitTest*/) {
  // The name is compared with the optional itself, so a goal without a subtype is not treated as
  // one with an empty name, as it is in goalCounterKey and count. The stone's effect is followed
  // without a check and must be present.
  return stone.effect()->name() == requirement.getSubType();
}

bool MilkChecker::goalCounterKey(const LevelRequirement& requirement, std::string_view key) {
  return key == requirement.getSubType().value_or("");
}

std::int32_t MilkChecker::count(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::countNamed(counter, requirement.getSubType());
}

void MilkChecker::reset() {}
// A subclass may keep something to reset.
bool MilkChecker::resetKeepsNothing() const { return typeid(*this) == typeid(MilkChecker); }

bool MilkChecker::judgedByKeys(const LevelRequirement& requirement, std::vector<std::string_view>& keys) const {
  // The view refers to the subtype's characters and does not copy them, so that string must
  // outlive the use of the keys. A missing subtype gives an empty key, matching count.
  keys.push_back(requirement.getSubType() ? std::string_view(*requirement.getSubType()) : std::string_view());
  return true;
}

INJECT_EXTERNAL_CLASS(MilkChecker, "com.tramlo.vantrel.game.requirements.checkers.MilkChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
