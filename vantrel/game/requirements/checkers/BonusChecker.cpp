/*
 * Judges goals for destroying bonus stones by adding up the counters of the effects listed in the
 * requirement. getDestroyed makes that sum, count returns it, and isComplete and progress pass it
 * to CounterRule. The same effects list decides which stones are goals and which counter keys
 * matter. The subtype plays no part in the sum; it is just handed back by subType.
 */
#include "vantrel/game/requirements/checkers/BonusChecker.h"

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

BonusChecker::BonusChecker() = default;
BonusChecker::~BonusChecker() = default;

// For a goal with two effects counted 3 and 4 the total is 7. An effect listed twice is added
// twice, and a requirement without a list gives 0.
std::int32_t BonusChecker::getDestroyed(const LevelRequirement& requirement, const LevelCounter& counter) {
  std::int32_t total = 0;
  if (const auto& effects = requirement.getEffects()) {
    // Entries must not be null, as each is dereferenced for its name.
    for (const StoneEffect* effect : *effects) total += counter.getValue(effect->name());
  }
  return total;
}

std::string BonusChecker::requirementType() const { return std::string(RequirementTypes::BONUS); }

bool BonusChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double BonusChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

std::string BonusChecker::subType(const LevelRequirement& requirement) { return requirement.getSubType().value_or(""); }

// Matches by effect name, where BonusBonusChecker compares pointers, so a separate effect object
// with an equal name also qualifies.
bool BonusChecker::isStoneGoal(const LevelRequirement& requirement, GameField& /*field*/, const GameStone& stone, bool /*unitTest*/) {
  const auto& effects = requirement.getEffects();
  if (!effects) return false;
  const std::string_view id = stone.effect()->name();
  return std::any_of(effects->begin(), effects->end(), [&](const StoneEffect* effect) { return effect->name() == id; });
}

// Accepts the same names that getDestroyed sums; keep the two in step.
bool BonusChecker::goalCounterKey(const LevelRequirement& requirement, std::string_view key) {
  const auto& effects = requirement.getEffects();
  return effects && std::any_of(effects->begin(), effects->end(), [&](const StoneEffect* e) { return e->name() == key; });
}

std::int32_t BonusChecker::count(const LevelRequirement& requirement, const LevelCounter& counter) {
  return getDestroyed(requirement, counter);
}

void BonusChecker::reset() {}
// A subclass may keep something to reset.
bool BonusChecker::resetKeepsNothing() const { return typeid(*this) == typeid(BonusChecker); }

// Adds one key per listed effect, in list order. With no list nothing is added, yet the result is
// still true.
bool BonusChecker::judgedByKeys(const LevelRequirement& requirement, std::vector<std::string_view>& keys) const {
  if (const auto& effects = requirement.getEffects())
    for (const StoneEffect* effect : *effects) keys.push_back(effect->name());
  return true;
}

INJECT_EXTERNAL_CLASS(BonusChecker, "com.tramlo.vantrel.game.requirements.checkers.BonusChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
