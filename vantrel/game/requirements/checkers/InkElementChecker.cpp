/*
 * Judges ink goals by handing the goal, the counter and the answer of opponentLevel to a
 * SpreadingRule, which does the counting and comparing. Unlike the checkers built on CounterRule,
 * the result can therefore depend on something outside the counter: whether the injected
 * controller reports a boss level. Stones are judged apart from the rule, by the stone itself and
 * the cell it lies on.
 */
#include "vantrel/game/requirements/checkers/InkElementChecker.h"

#include <typeinfo>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementTypes.h"
#include "vantrel/game/requirements/checkers/CounterRule.h"

namespace vantrel::game::requirements::checkers {

InkElementChecker::InkElementChecker() = default;
InkElementChecker::~InkElementChecker() = default;

// Without a controller the level counts as having no opponent. The controller is asked on each
// call, so the answer follows its present state.
bool InkElementChecker::opponentLevel() const { return _bossAIController != nullptr && _bossAIController->isBossLevel(); }

std::string InkElementChecker::requirementType() const { return std::string(RequirementTypes::INK_ELEMENT); }

// forModeTrigger is passed on to the rule here, while progress and count have no such argument, so
// the rule cannot tell them about a mode trigger.
bool InkElementChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool forModeTrigger) {
  return _rule.isComplete(requirement, counter, forModeTrigger, opponentLevel());
}

double InkElementChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return _rule.progress(requirement, counter, opponentLevel());
}

std::string InkElementChecker::subType(const LevelRequirement& /*requirement*/) { return ""; }

bool InkElementChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& field, const GameStone& stone, bool /*unitTest*/) {
  // An ink element serves the goal wherever it lies, so the cell is looked up only for other
  // stones. Those serve it when their cell has ink; no cell means false.
  if (stone.isInkElement()) return true;
  const GameCell* cell = field.getCell(stone.posX(), stone.posY());
  return cell != nullptr && cell->hasInk();
}

// Accepts only the destroyed counter, although judgedByKeys also lists the one for what is left.
bool InkElementChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view key) {
  return key == _rule.destroyed();
}

std::int32_t InkElementChecker::count(const LevelRequirement& requirement, const LevelCounter& counter) {
  return _rule.count(requirement, counter, opponentLevel());
}

void InkElementChecker::reset() {}
// A subclass may keep something to reset.
bool InkElementChecker::resetKeepsNothing() const { return typeid(*this) == typeid(InkElementChecker); }

// The goal reads the two counters of what is left and what was destroyed,
// and whether an opponent plays (which the status's kept answers also hold
// to).
bool InkElementChecker::judgedByKeys(const LevelRequirement& /*requirement*/, std::vector<std::string_view>& keys) const {
  keys.push_back(_rule.left());
  keys.push_back(_rule.destroyed());
  return true;
}

// The name "_bossAIController" in the metadata and in the field call must match for the member to
// be filled.
INJECT_CLASS(InkElementChecker, "com.tramlo.vantrel.game.requirements.checkers.InkElementChecker", nullptr, R"({"vars":[{"name":"_bossAIController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"}]})")
    .ctor<>()
    .field("_bossAIController", &InkElementChecker::_bossAIController);

}  // namespace vantrel::game::requirements::checkers
