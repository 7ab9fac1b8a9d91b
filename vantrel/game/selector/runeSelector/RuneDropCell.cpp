/*
 * Picks stones for runes in two passes: first those in cells with a drop arrow, then those on the
 * paths leading up from the rune exits. getPath walks upstream from one exit into _path,
 * selectHightPriority turns each position into a PriorityCell, and select takes matching stones in
 * sorted order. Both _path and _passed are reused between walks: the caller empties the first,
 * getPath the second.
 */
#include "vantrel/game/selector/runeSelector/RuneDropCell.h"

#include <algorithm>

#include "foundation/misc/ArrayUtils.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/SelectType.h"
#include "vantrel/game/selector/cells/RUNE_ESCAPE.h"
#include "vantrel/game/selector/runeSelector/PriorityCell.h"
#include "vantrel/game/stonesComponents/DropData.h"

namespace vantrel::game::selector::runeSelector {

namespace {
cells::RUNE_ESCAPE escapeSelector;
}

RuneDropCell::RuneDropCell(GameField* field, generators::RandomGenerator* random)
    : _field(field), _prioritySorter(random) {}

RuneDropCell::~RuneDropCell() = default;

void RuneDropCell::selectHightPriority(StoneList& highPriority, StoneList& regular, StoneList& bonus, int maxCount) {
  // Arrow stones are added without a limit and stay in their source lists; maxCount bounds only
  // the picks from paths.
  runeStonesSelector(highPriority, regular);
  runeStonesSelector(highPriority, bonus);
  if (static_cast<int>(highPriority.size()) >= maxCount) return;
  FieldTable::CellList exits;
  _field->selectCells(&escapeSelector, SelectType::ACTIVE_FIELD, nullptr, exits);
  if (exits.empty()) _field->selectCells(&escapeSelector, SelectType::ALL_FIELD, nullptr, exits);
  PriorityList cellsPriority;
  for (const GameCellPtr& exit : exits) {
    _path.clear();
    getPath(exit.get());
    // Priorities restart at 0 for each exit, so paths of 3 and 2 cells give 0, 1, 2 and 0, 1, and
    // cells equally far from different exits tie.
    for (std::size_t i = 0; i < _path.size(); ++i)
      cellsPriority.push_back(std::make_shared<PriorityCell>(_path[i], static_cast<int>(i)));
  }
  // Ties use the random stream, so one sort serves both select calls; a second could draw again
  // and change later results.
  vantrel::misc::ArrayUtils::sortArray(cellsPriority, _prioritySorter);
  select(cellsPriority, highPriority, regular, maxCount);
  select(cellsPriority, highPriority, bonus, maxCount);
}

void RuneDropCell::runeStonesSelector(StoneList& highPriority, const StoneList& stones) {
  for (const GameStonePtr& stone : stones) {
    GameCell* cell = stone ? _field->getCell(stone->posX(), stone->posY()) : nullptr;
    if (cell && CellDropArrowType::hasDropArrow(cell->dropData.get())) highPriority.push_back(stone);
  }
}

void RuneDropCell::select(const PriorityList& cellsPriority, StoneList& highPriority, StoneList& fromStones,
                          int maxCount) {
  for (const auto& entry : cellsPriority) {
    const GameStonePtr& stone = entry->cell->getStone();
    if (!stone) continue;
    auto from = std::find(fromStones.begin(), fromStones.end(), stone);
    if (from == fromStones.end() || static_cast<int>(highPriority.size()) >= maxCount) continue;
    // An arrow stone is still in fromStones, so without this check it would be chosen twice.
    if (std::find(highPriority.begin(), highPriority.end(), stone) != highPriority.end()) continue;
    highPriority.push_back(stone);
    fromStones.erase(from);
  }
}

// The direction passed in is the step upstream. A neighbour that itself falls that way carries its
// stone away from the walk, so the path ends there.
bool RuneDropCell::availableSelect(GameCell* nearCell, const Direction* direction) {
  if (!nearCell || nearCell->getDirection() == direction) return false;
  return _passed.count(nearCell) == 0;
}

// Follows the fall backwards: a cell falling by (0, 1) at (4, 7) leads to (4, 6). The starting
// exit is not put on the path, so index 0 is the first active cell reached.
void RuneDropCell::getPath(GameCell* cell) {
  _passed.clear();
  AbstractStonePathfinder* fall = _field->stoneFallController();
  while (cell) {
    // A walk that starts outside the active area may cross any field cell until it enters the
    // area; from then on it may not leave.
    const SelectType* walk = activeField(cell) ? SelectType::ACTIVE_FIELD : SelectType::ALL_FIELD;
    const Direction* direction = Direction::invert(cell->getDirection());
    if (!direction) return;
    const int x = cell->posX() + direction->x();
    const int y = cell->posY() + direction->y();
    GameCell* near = _field->checkStoneInActiveField(x, y, walk) ? _field->getCell(x, y) : nullptr;
    if (!availableSelect(near, direction)) return;
    _passed.insert(near);
    if (activeField(near)) _path.push_back(near);
    // A stone reaches a teleport's out cell from its in cell, so the walk jumps there and goes on
    // upstream from it.
    if (near->teleportOutId > 0) {
      GameCell* entry = fall ? fall->getTeleportInCell(near) : nullptr;
      // A teleport pair that leads back into the walk would loop for ever.
      if (!entry || !activeField(entry) || _passed.count(entry)) return;
      _passed.insert(entry);
      _path.push_back(entry);
      near = entry;
    }
    cell = near;
  }
}

bool RuneDropCell::activeField(GameCell* cell) {
  return cell && _field->checkStoneInActiveField(cell->posX(), cell->posY(), SelectType::ACTIVE_FIELD);
}

}  // namespace vantrel::game::selector::runeSelector
