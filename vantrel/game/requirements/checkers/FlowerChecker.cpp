/*
 * Judges flower goals by the counter value "flower_decrement", read in getDestroyed and reached
 * through count. isComplete and progress share that path and leave the arithmetic to CounterRule.
 * Stones are matched by their type alone, so the stone test and the counter are independent: a
 * flower stone serves the goal whatever the counter holds.
 */
#include "vantrel/game/requirements/checkers/FlowerChecker.h"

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

FlowerChecker::FlowerChecker() = default;
FlowerChecker::~FlowerChecker() = default;

// Ignores the goal, so flower goals with different subtypes share one value. With the counter at
// 5, a goal of 5 is complete and a goal of 8 stands at 0.625.
std::int32_t FlowerChecker::getDestroyed(const LevelRequirement& /*requirement*/, const LevelCounter& counter) {
  return CounterRule::count(counter, "flower_decrement");
}

std::string FlowerChecker::requirementType() const { return std::string(RequirementTypes::FLOWER); }

bool FlowerChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double FlowerChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

// Falls back to an empty string when the goal has no subtype. The value is only handed out and
// does not narrow the count or the stones.
std::string FlowerChecker::subType(const LevelRequirement& requirement) { return requirement.getSubType().value_or(""); }

bool FlowerChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& /*field*/, const GameStone& stone, bool /*unitTest*/) {
  return stone.getStoneType() == StoneType::FLOWER;
}

// Must accept the key that getDestroyed reads; the literal is written out in both places.
bool FlowerChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view key) {
  return key == "flower_decrement";
}

std::int32_t FlowerChecker::count(const LevelRequirement& requirement, const LevelCounter& counter) {
  return getDestroyed(requirement, counter);
}

void FlowerChecker::reset() {}
// A subclass may keep something to reset.
bool FlowerChecker::resetKeepsNothing() const { return typeid(*this) == typeid(FlowerChecker); }

bool FlowerChecker::judgedByKeys(const LevelRequirement& /*requirement*/, std::vector<std::string_view>& keys) const {
  // This key has to stay in step with the one getDestroyed reads, since it stands for what the
  // judgement depends on.
  keys.push_back(LevelCounter::FLOWER_DECREMENT);
  return true;
}

INJECT_EXTERNAL_CLASS(FlowerChecker, "com.tramlo.vantrel.game.requirements.checkers.FlowerChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
