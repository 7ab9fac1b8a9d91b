/*
 * Judges goals for motion stones in portals by the counter value "motion_in_portal". count reads
 * it, and isComplete and progress both pass it to CounterRule with the goal. The stone test looks
 * at the stone's type only, so it says which stones can matter and not whether one has reached a
 * portal.
 */
#include "vantrel/game/requirements/checkers/MotionInPortalChecker.h"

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

MotionInPortalChecker::MotionInPortalChecker() = default;
MotionInPortalChecker::~MotionInPortalChecker() = default;

std::string MotionInPortalChecker::requirementType() const { return std::string(RequirementTypes::MOTION_IN_PORTAL); }

bool MotionInPortalChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

// Uses the capped form of the rule: with a goal of 2, a counter of 1 gives 0.5, and counters of 2
// and 3 both give 1.
double MotionInPortalChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

std::string MotionInPortalChecker::subType(const LevelRequirement& /*requirement*/) { return ""; }

// The field is not asked, so a motion stone gives true at any position.
bool MotionInPortalChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& /*field*/, const GameStone& stone, bool /*unitTest*/) {
  return stone.getStoneType() == StoneType::MOTION;
}

bool MotionInPortalChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view key) {
  return key == "motion_in_portal";
}

// The goal plays no part in the look-up, so goals of this type share one value and differ only in
// their count.
std::int32_t MotionInPortalChecker::count(const LevelRequirement& /*requirement*/, const LevelCounter& counter) {
  return CounterRule::count(counter, "motion_in_portal");
}

void MotionInPortalChecker::reset() {}
// A subclass may keep something to reset.
bool MotionInPortalChecker::resetKeepsNothing() const { return typeid(*this) == typeid(MotionInPortalChecker); }

bool MotionInPortalChecker::judgedByKeys(const LevelRequirement& /*requirement*/, std::vector<std::string_view>& keys) const {
  // The same literal as in count and goalCounterKey; all three must name one counter.
  keys.push_back("motion_in_portal");
  return true;
}

INJECT_EXTERNAL_CLASS(MotionInPortalChecker, "com.tramlo.vantrel.game.requirements.checkers.MotionInPortalChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
