/*
 * Judges goals to destroy blockers by sending sand to a helper and the rest to the counter named
 * by the subtype. The judging and counting methods ask isSand first, so they agree on which path a
 * requirement takes. For the other blockers, count supplies the number that CounterRule turns into
 * completion and progress. The sand helper is also told whether an opponent level is running,
 * which comes from the injected boss controller.
 */
#include "vantrel/game/requirements/checkers/BlockerChecker.h"

#include <typeinfo>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementSubtype.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/requirements/checkers/CounterRule.h"

namespace vantrel::game::requirements::checkers {

BlockerChecker::BlockerChecker() = default;
BlockerChecker::~BlockerChecker() = default;

// With no controller injected the answer is false, and the null test must stay first because the
// call goes through the pointer.
bool BlockerChecker::opponentLevel() const { return _bossAIController != nullptr && _bossAIController->isBossLevel(); }

// A requirement without a subtype compares unequal here and so takes the named-counter path.
bool BlockerChecker::isSand(const LevelRequirement& requirement) const {
  return requirement.getSubType() == RequirementSubtype::SAND;
}

std::string BlockerChecker::requirementType() const { return std::string(RequirementTypes::BLOCKER); }

// forModeTrigger matters only to sand; the named-counter rule does not receive it.
bool BlockerChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool forModeTrigger) {
  if (isSand(requirement)) return _sand.isComplete(requirement, counter, forModeTrigger, opponentLevel());
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double BlockerChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  if (isSand(requirement)) return _sand.progress(requirement, counter, opponentLevel());
  return CounterRule::progress(requirement, count(requirement, counter));
}

std::string BlockerChecker::subType(const LevelRequirement& requirement) {
  return requirement.getSubType().value_or("");
}

// Tests the stone itself and reads no counter. A subtype outside these three, or none at all,
// marks no stone.
bool BlockerChecker::isStoneGoal(const LevelRequirement& requirement, GameField& /*field*/, const GameStone& stone,
                                 bool /*unitTest*/) {
  const auto& subType = requirement.getSubType();
  if (subType == RequirementSubtype::SAND) return stone.isSand();
  if (subType == RequirementSubtype::NET) return stone.isNet();
  if (subType == RequirementSubtype::AMBER) return stone.isAmber();
  return false;
}

// For sand only the destroyed key belongs to the goal, although judgedByKeys also reports the key
// for sand that is left.
bool BlockerChecker::goalCounterKey(const LevelRequirement& requirement, std::string_view key) {
  if (isSand(requirement)) return key == _sand.destroyed();
  return key == requirement.getSubType().value_or("");
}

std::int32_t BlockerChecker::count(const LevelRequirement& requirement, const LevelCounter& counter) {
  if (isSand(requirement)) return _sand.count(requirement, counter, opponentLevel());
  return CounterRule::countNamed(counter, requirement.getSubType());
}

// Empty in step with resetKeepsNothing, which is true for exactly this class; adding state to
// clear means changing both.
void BlockerChecker::reset() {}
// A subclass may keep something to reset.
bool BlockerChecker::resetKeepsNothing() const { return typeid(*this) == typeid(BlockerChecker); }

// Sand is judged by what is left and what was destroyed (and whether an
// opponent plays), the other blockers by their subtype's counter.
bool BlockerChecker::judgedByKeys(const LevelRequirement& requirement, std::vector<std::string_view>& keys) const {
  if (isSand(requirement)) {
    keys.push_back(_sand.left());
    keys.push_back(_sand.destroyed());
  } else {
    // The view copies no characters, so the keys must not be used once the subtype text is gone.
    // Without a subtype one default view is still added.
    keys.push_back(requirement.getSubType() ? std::string_view(*requirement.getSubType()) : std::string_view());
  }
  return true;
}

INJECT_CLASS(BlockerChecker, "com.tramlo.vantrel.game.requirements.checkers.BlockerChecker", nullptr, R"({"vars":[{"name":"_bossAIController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"}]})")
    .ctor<>()
    .field("_bossAIController", &BlockerChecker::_bossAIController);

}  // namespace vantrel::game::requirements::checkers
