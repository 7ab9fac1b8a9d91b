/*
 * Judges column goals by the counter value "column_destroy", which getDestroyed reads and count
 * passes on. isComplete and progress both go through count and let CounterRule compare the value
 * with the goal's count. Whether a stone serves the goal is a separate question, answered from the
 * cell at the stone's position and not from the counter.
 */
#include "vantrel/game/requirements/checkers/ColumnChecker.h"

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
#include "vantrel/game/stonesComponents/ColumnData.h"

namespace vantrel::game::requirements::checkers {

ColumnChecker::ColumnChecker() = default;
ColumnChecker::~ColumnChecker() = default;

// The goal is not consulted, so two column goals with different subtypes read the same value and
// can differ only in their target count.
std::int32_t ColumnChecker::getDestroyed(const LevelRequirement& /*requirement*/, const LevelCounter& counter) {
  return CounterRule::count(counter, "column_destroy");
}

std::string ColumnChecker::requirementType() const { return std::string(RequirementTypes::COLUMN); }

bool ColumnChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double ColumnChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

// Reported to callers only; neither the counting nor isStoneGoal looks at the subtype.
std::string ColumnChecker::subType(const LevelRequirement& requirement) { return requirement.getSubType().value_or(""); }

bool ColumnChecker::isStoneGoal(const LevelRequirement& /*requirement*/, GameField& field, const GameStone& stone, bool /*unitTest*/) {
  const GameCell* cell = field.getCell(stone.posX(), stone.posY());
  // The order matters: the cell is checked for null first, and columnData is followed only once
  // isColumn has said yes. A column cell still gives false when its column data does not count it
  // as available.
  return cell != nullptr && cell->isColumn() && cell->columnData->availableCell(cell);
}

bool ColumnChecker::goalCounterKey(const LevelRequirement& /*requirement*/, std::string_view key) {
  return key == "column_destroy";
}

std::int32_t ColumnChecker::count(const LevelRequirement& requirement, const LevelCounter& counter) {
  return getDestroyed(requirement, counter);
}

void ColumnChecker::reset() {}
// A subclass may keep something to reset.
bool ColumnChecker::resetKeepsNothing() const { return typeid(*this) == typeid(ColumnChecker); }

bool ColumnChecker::judgedByKeys(const LevelRequirement& /*requirement*/, std::vector<std::string_view>& keys) const {
  // Has to name the same counter as getDestroyed, or the listed key would not be the one the
  // judgement depends on.
  keys.push_back(LevelCounter::COLUMN_DESTROY);
  return true;
}

INJECT_EXTERNAL_CLASS(ColumnChecker, "com.tramlo.vantrel.game.requirements.checkers.ColumnChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
