/*
 * Measures how far one or more merged goals are from being met. Each goal's remainder comes from
 * its counter, and countByRequirements() adds them up; that sum is the default count() and also
 * sets how many stones or cells the level-based measures look at. Those measures select from the
 * board, sort the weakest first and add up the lowest levels, with _tempSortParam telling the
 * comparators which level to read. Subclasses pick a measure by overriding count() and test it
 * through checkFuuu().
 */
#include "vantrel/game/fuuu/FuuuBase.h"

#include <algorithm>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/game/fuuu/LevelType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/SelectType.h"

namespace vantrel::game::fuuu {

namespace {

bool present(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

FuuuBase::FuuuBase(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter,
                   bool isSubType)
    : _field(field), _counter(std::move(counter)), _isSubType(isSubType) {
  _requirements.push_back(std::move(requirement));
}

FuuuBase::~FuuuBase() = default;

bool FuuuBase::checkFuuu(std::int32_t beginValue, std::int32_t endValue) {
  const std::int32_t value = count();
  return beginValue <= value && value <= endValue;
}

// The passed goal only chooses which requirement the result describes; the amount is the sum over
// all merged goals. It does not go through count(), so a subclass that measures levels for
// nearness still reports remaining goal pieces here.
std::shared_ptr<FuuuLeftData> FuuuBase::getLeftData(const RequirementPtr& requirement) {
  const RequirementPtr& goal = requirement ? requirement : _requirements.front();
  return std::make_shared<FuuuLeftData>(*goal, countByRequirements());
}

std::int32_t FuuuBase::count() { return countByRequirements(); }

std::int32_t FuuuBase::countByRequirements() {
  std::int32_t sum = 0;
  for (const auto& goal : _requirements) sum += getCountType(*goal);
  return sum;
}

std::int32_t FuuuBase::getCountByLevel(selector::IStoneSelector* selector, std::string_view name) {
  FieldTable::StoneRefs stones;
  _field->table()->selectStones(selector, selector::SelectType::ALL_FIELD, nullptr, stones);
  if (stones.empty()) return 0;
  // Must be set before the sort, because sortStones() reads the level name from this member.
  _tempSortParam = std::string(name);
  std::stable_sort(stones.begin(), stones.end(),
                   [this](const GameStone* a, const GameStone* b) { return sortStones(a, b); });
  // The minimum of 1 keeps the weakest stone in the sum even when the goals are met. Levels 3, 1
  // and 2 with two pieces left give k = 2 and a sum of 1 + 2 = 3; with nothing left the result is
  // 1.
  const std::size_t k = static_cast<std::size_t>(std::max(1, countByRequirements()));
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < stones.size() && i < k; ++i) sum += getStoneLevel(*stones[i], name);
  return sum;
}

// A name that matches none of these yields 0, so the sort then keeps the selection order and the
// sum is 0.
std::int32_t FuuuBase::getStoneLevel(const GameStone& stone, std::string_view name) const {
  if (name == LevelType::STONE_LEVEL) return stone.level();
  if (name == LevelType::STONE_AMBER_LEVEL) return stone.amberLevel;
  if (name == LevelType::STONE_INK_ELEMENT_LEVEL) return stone.inkElementLevel;
  if (name == LevelType::STONE_NET_LEVEL) return stone.netLevel;
  if (name == LevelType::STONE_SAND_LEVEL) return stone.sandLevel;
  return 0;
}

std::int32_t FuuuBase::getCountByCellLevel(selector::IStoneSelector* selector, std::string_view name) {
  FieldTable::StoneRefs stones;
  _field->table()->selectStones(selector, selector::SelectType::ALL_FIELD, nullptr, stones);
  FieldTable::CellRefs cells;
  cells.reserve(stones.size());
  // Stones whose position has no cell are dropped here, so the list can be shorter than the
  // selection, or empty.
  for (const GameStone* stone : stones)
    if (GameCell* cell = _field->getCell(stone->posX(), stone->posY())) cells.push_back(cell);
  if (cells.empty()) return 0;
  _tempSortParam = std::string(name);
  std::stable_sort(cells.begin(), cells.end(), [this](const GameCell* a, const GameCell* b) { return sortCells(a, b); });
  const std::size_t k = static_cast<std::size_t>(std::max(1, countByRequirements()));
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < cells.size() && i < k; ++i) sum += getCellLevel(*cells[i], name);
  return sum;
}

std::int32_t FuuuBase::getCount(selector::cells::ICellSelector* selector, std::string_view name) {
  FieldTable::CellRefs cells;
  _field->table()->selectCells(selector, selector::SelectType::ALL_FIELD, nullptr, cells);
  if (cells.empty()) return 0;
  _tempSortParam = std::string(name);
  std::stable_sort(cells.begin(), cells.end(), [this](const GameCell* a, const GameCell* b) { return sortCells(a, b); });
  const std::size_t k = static_cast<std::size_t>(std::max(1, countByRequirements()));
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < cells.size() && i < k; ++i) sum += getCellLevel(*cells[i], name);
  return sum;
}

std::int32_t FuuuBase::getCellLevel(const GameCell& cell, std::string_view name) const {
  if (name == LevelType::CELL_ICE_LEVEL) return cell.iceLevel;
  if (name == LevelType::CELL_INK_LEVEL) return cell.inkLevel;
  return 0;
}

bool FuuuBase::sortCells(const GameCell* a, const GameCell* b) const {
  return getCellLevel(*a, _tempSortParam) < getCellLevel(*b, _tempSortParam);
}

bool FuuuBase::sortStones(const GameStone* a, const GameStone* b) const {
  return getStoneLevel(*a, _tempSortParam) < getStoneLevel(*b, _tempSortParam);
}

// The order matters: a goal counted by subtype ignores its stone even if it has one, and an empty
// stone name is treated like a missing one.
std::string FuuuBase::counterKey(const requirements::LevelRequirement& requirement) const {
  if (_isSubType) return requirement.getSubType().value_or("");
  if (present(requirement.getStone())) return *requirement.getStone();
  return requirement.getType();
}

std::int32_t FuuuBase::getCountType(const requirements::LevelRequirement& requirement) {
  const std::int32_t left = requirement.getCount() - _counter->getValue(counterKey(requirement));
  // The clamp is made per goal, so that an overfilled goal cannot hide another's remainder: goals
  // of 10 and 5 with counters at 12 and 2 leave 0 + 3 = 3, not 1.
  return std::max(0, left);
}

void FuuuBase::add(RequirementPtr requirement) { _requirements.push_back(std::move(requirement)); }

std::int32_t FuuuBase::countStones(selector::IStoneSelector* selector) const {
  FieldTable::StoneRefs stones;
  _field->table()->selectStones(selector, selector::SelectType::ALL_FIELD, nullptr, stones);
  return static_cast<std::int32_t>(stones.size());
}

}  // namespace vantrel::game::fuuu
