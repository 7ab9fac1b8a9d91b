/*
 * Judges a goal by the one counter whose key is the requirement's sub-type. Completion and
 * progress both go through count and getDestroyed to CounterRule, so they rest on the same number.
 * The key comes from the requirement passed in and no method here writes a member, so one checker
 * can answer for several requirements in turn.
 */
#include "vantrel/game/requirements/checkers/MotionSubChecker.h"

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

MotionSubChecker::MotionSubChecker() = default;
MotionSubChecker::~MotionSubChecker() = default;

// A requirement without a sub-type is looked up under the empty key rather than refused.
std::int32_t MotionSubChecker::getDestroyed(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::count(counter, requirement.getSubType().value_or(""));
}

std::string MotionSubChecker::requirementType() const { return std::string(RequirementTypes::MOTION_BY_TYPE); }

bool MotionSubChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double MotionSubChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

std::string MotionSubChecker::subType(const LevelRequirement& requirement) { return requirement.getSubType().value_or(""); }

// An absent sub-type equals no effect name, so such a goal matches no stone, whereas
// goalCounterKey turns it into an empty key. The stone's effect must not be null here.
bool MotionSubChecker::isStoneGoal(const LevelRequirement& requirement, GameField& /*field*/, const GameStone& stone, bool /*unitTest*/) {
  return stone.effect()->name() == requirement.getSubType();
}

bool MotionSubChecker::goalCounterKey(const LevelRequirement& requirement, std::string_view key) {
  return key == requirement.getSubType().value_or("");
}

std::int32_t MotionSubChecker::count(const LevelRequirement& requirement, const LevelCounter& counter) {
  return getDestroyed(requirement, counter);
}

void MotionSubChecker::reset() {}
// A subclass may keep something to reset.
bool MotionSubChecker::resetKeepsNothing() const { return typeid(*this) == typeid(MotionSubChecker); }

// The views own no text, so the string behind the sub-type must outlive the use of keys. An absent
// sub-type gives an empty view, the same key that getDestroyed falls back to.
bool MotionSubChecker::judgedByKeys(const LevelRequirement& requirement, std::vector<std::string_view>& keys) const {
  keys.push_back(requirement.getSubType() ? std::string_view(*requirement.getSubType()) : std::string_view());
  return true;
}

INJECT_EXTERNAL_CLASS(MotionSubChecker, "com.tramlo.vantrel.game.requirements.checkers.MotionSubChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
