#include "vantrel/game/requirements/checkers/WaterChecker.h"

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

// Water left is kept under the kind's id; on opponent levels the progress shows it.
WaterChecker::WaterChecker() : _rule(std::string(StoneType::WATER->name()), true) {}
WaterChecker::~WaterChecker() = default;

bool WaterChecker::opponentLevel() const { return _bossAIController != nullptr && _bossAIController->isBossLevel(); }

std::string WaterChecker::requirementType() const { return std::string(RequirementTypes::WATER); }

bool WaterChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool forModeTrigger) {
  return _rule.isComplete(requirement, counter, forModeTrigger, opponentLevel());
}

double WaterChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return _rule.progress(requirement, counter, opponentLevel());
}

std::string WaterChecker::subType(const LevelRequirement& /*requirement*/) { return ""; }

bool WaterChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& /*field*/, const GameStone& stone, bool /*unitTest*/) {
  return stone.getStoneType() == StoneType::WATER;
}

bool WaterChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view key) {
  return key == _rule.destroyed();
}

std::int32_t WaterChecker::count(const LevelRequirement& requirement, const LevelCounter& counter) {
  return _rule.count(requirement, counter, opponentLevel());
}

void WaterChecker::reset() {}
// A subclass may keep something to reset.
bool WaterChecker::resetKeepsNothing() const { return typeid(*this) == typeid(WaterChecker); }

// The goal reads the two counters of what is left and what was destroyed,
// and whether an opponent plays (which the status's kept answers also hold
// to).
bool WaterChecker::judgedByKeys(const LevelRequirement& /*requirement*/, std::vector<std::string_view>& keys) const {
  keys.push_back(_rule.left());
  keys.push_back(_rule.destroyed());
  return true;
}

INJECT_CLASS(WaterChecker, "com.tramlo.vantrel.game.requirements.checkers.WaterChecker", nullptr, R"({"vars":[{"name":"_bossAIController","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.core.controllers.bossFight.BossAIController"}]})")
    .ctor<>()
    .field("_bossAIController", &WaterChecker::_bossAIController);

}  // namespace vantrel::game::requirements::checkers
