/*
 * Judges ice goals by the counter value "ice", which count reads and CounterRule compares with the
 * goal's count for both isComplete and progress. Whether a stone serves the goal depends on the
 * cell it lies on, not on the stone itself. The goal supplies nothing but its count: its subtype
 * is not used.
 */
#include "vantrel/game/requirements/checkers/IceChecker.h"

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

IceChecker::IceChecker() = default;
IceChecker::~IceChecker() = default;

std::string IceChecker::requirementType() const { return std::string(RequirementTypes::ICE); }

bool IceChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double IceChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

std::string IceChecker::subType(const LevelRequirement& /*requirement*/) { return ""; }

// The stone only provides the position. Having no cell there gives false, and so does an ice level
// of 0; a cell at level 1 or at level 3 serves the goal equally.
bool IceChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& field, const GameStone& stone, bool /*unitTest*/) {
  const GameCell* cell = field.getCell(stone.posX(), stone.posY());
  return cell != nullptr && cell->iceLevel > 0;
}

// The key "ice" is written out here, in count and in judgedByKeys. The three must change together,
// or the goal would be judged by one counter while another is reported for it.
bool IceChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view key) {
  return key == "ice";
}

std::int32_t IceChecker::count(const LevelRequirement& /*requirement*/, const LevelCounter& counter) {
  return CounterRule::count(counter, "ice");
}

void IceChecker::reset() {}
// A subclass may keep something to reset.
bool IceChecker::resetKeepsNothing() const { return typeid(*this) == typeid(IceChecker); }

bool IceChecker::judgedByKeys(const LevelRequirement& /*requirement*/, std::vector<std::string_view>& keys) const {
  keys.push_back("ice");
  return true;
}

INJECT_EXTERNAL_CLASS(IceChecker, "com.tramlo.vantrel.game.requirements.checkers.IceChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
