/*
 * Judges goals for cells of one colour, where the goal's subtype names the colour and is also the
 * key of the counter read. isComplete and progress take that value from count and hand it to
 * CounterRule. Whether a stone helps is decided from the cell under it: by colour name in
 * isStoneGoal or, for many stones, by calling goalColour once and passing its result to
 * cellServes. Both ways have to agree, so a change to one needs the matching change in the other.
 */
#include "vantrel/game/requirements/checkers/CellColorChecker.h"

#include <typeinfo>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/FieldTable.h"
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

CellColorChecker::CellColorChecker() = default;
CellColorChecker::~CellColorChecker() = default;

std::string CellColorChecker::requirementType() const { return std::string(RequirementTypes::CELL_COLOR); }

// The call to count is virtual, so a subclass that overrides count changes both the completion and
// the progress.
bool CellColorChecker::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool /*forModeTrigger*/) {
  return CounterRule::isComplete(requirement, count(requirement, counter));
}

double CellColorChecker::progress(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::progress(requirement, count(requirement, counter));
}

std::string CellColorChecker::subType(const LevelRequirement& requirement) { return requirement.getSubType().value_or(""); }

bool CellColorChecker::isStoneGoal(const LevelRequirement& requirement, GameField& field, const GameStone& stone, bool /*unitTest*/) {
  // The table's own look-up, inline (the field's forwards to it).
  const GameCell* cell = field.table()->getCell(stone.posX(), stone.posY());
  if (cell == nullptr || cell->isMirror()) return false;
  // A cell that already has the goal's colour gives false, and one of another colour gives true. A
  // cell without a colour gives true only when the name is a known colour. A goal without a
  // subtype is treated as having an empty name.
  const auto& subType = requirement.getSubType();
  const std::string_view name = subType ? std::string_view(*subType) : std::string_view();
  // Colours have one name each: a coloured cell has the goal's colour when
  // its name is the goal's.
  return cell->cellColor != nullptr ? cell->cellColor->nameColor() != name : CellColor::isColor(name);
}

const CellColor* CellColorChecker::goalColour(const LevelRequirement& requirement) {
  const auto& subType = requirement.getSubType();
  return CellColor::getColor(subType ? std::string_view(*subType) : std::string_view());
}

bool CellColorChecker::cellServes(const GameCell* cell, const CellColor* goal) {
  if (cell == nullptr || cell->isMirror()) return false;
  // With a null goal a coloured cell still gives true, as its address differs from null, while an
  // uncoloured one gives false.
  return cell->cellColor != nullptr ? cell->cellColor != goal : goal != nullptr;
}

bool CellColorChecker::goalCounterKey(const LevelRequirement& requirement, std::string_view key) {
  return key == requirement.getSubType().value_or("");
}

std::int32_t CellColorChecker::count(const LevelRequirement& requirement, const LevelCounter& counter) {
  return CounterRule::countNamed(counter, requirement.getSubType());
}

void CellColorChecker::reset() {}
// A subclass may keep something to reset.
bool CellColorChecker::resetKeepsNothing() const { return typeid(*this) == typeid(CellColorChecker); }

bool CellColorChecker::judgedByKeys(const LevelRequirement& requirement, std::vector<std::string_view>& keys) const {
  // Avoids value_or(""), which would build a temporary string and leave the pushed view dangling
  // after this statement.
  keys.push_back(requirement.getSubType() ? std::string_view(*requirement.getSubType()) : std::string_view());
  return true;
}

INJECT_EXTERNAL_CLASS(CellColorChecker, "com.tramlo.vantrel.game.requirements.checkers.CellColorChecker", nullptr, nullptr)
    .ctor<>();

}  // namespace vantrel::game::requirements::checkers
