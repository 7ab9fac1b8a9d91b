/*
 * Judges a boss-fight goal by one value of the level's counter, looked up under the goal's own
 * type string. isComplete and progress both fetch that value through count and leave the
 * comparison to CounterRule, so they work from the same number. No stone and no counter key is
 * reported as serving the goal, and the methods store nothing between calls.
 */
#include "vantrel/game/requirements/checkers/BossChecker.h"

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

BossChecker::BossChecker() = default;
BossChecker::~BossChecker() = default;

std::string BossChecker::requirementType() const { return std::string(RequirementTypes::BOSS_FIGHT); }

bool BossChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double BossChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

// The goal's type doubles as its subtype, the same string that count uses as the counter key;
// getSubType is not read.
std::string BossChecker::subType(const LevelRequirement& requirement) { return requirement.getType(); }

bool BossChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& /*field*/, const GameStone& /*stone*/, bool /*unitTest*/) {
  return false;
}

// False even for the key that count reads, so the boss counter cannot be found through this
// method; judgedByKeys is the one that names it.
bool BossChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view /*key*/) {
  return false;
}

std::int32_t BossChecker::count(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::count(counter, requirement.getType());
}

void BossChecker::reset() {}
// A subclass may keep something to reset.
bool BossChecker::resetKeepsNothing() const { return typeid(*this) == typeid(BossChecker); }

// The damage is a value of the level's counter like any other.
bool BossChecker::judgedByKeys(const LevelRequirement& requirement, std::vector<std::string_view>& keys) const {
  // Must stay the key that count reads. The keys are appended, so entries already in the list
  // remain.
  keys.push_back(requirement.getType());
  return true;
}

INJECT_EXTERNAL_CLASS(BossChecker, "com.tramlo.vantrel.game.requirements.checkers.BossChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
