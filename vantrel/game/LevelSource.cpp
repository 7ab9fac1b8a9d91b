/*
 * Takes a level's sizes and rule values from its data sources once, at construction, and decides
 * from a cell and its stone whether the cat's hand may take them. The cell list is shared with the
 * data sources, not copied.
 */
#include "vantrel/game/LevelSource.h"

#include "vantrel/DataSources.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game {

// Without cell data _src becomes a new empty list, so readers of src() need no null check.
LevelSource::LevelSource(const DataSources& data)
    : _src(data.levelData() ? data.levelData() : std::make_shared<CellList>()) {
  motionPriorityFree = data.motionPriorityFree();
  postersLimit = data.postersLimit();
  climbPenalty = data.climbPenalty();
  climbNeighbourOnly = data.climbNeighbourOnly();
  // A level without sizes reads as an empty board rather than failing here.
  if (const auto& size = data.levelSize()) {
    _width = size->width;
    _height = size->height;
    _activeWidth = size->activeWidth;
    _activeHeight = size->activeHeight;
  }
}

LevelSource::~LevelSource() = default;

// A given stone replaces the cell's own in the checks, but ice, clinch and ink are still read from
// the cell.
bool LevelSource::checkIfStoneIsCatsHandTarget(GameCell* cell, GameStone* stone) {
  if (!cell) return false;
  if (!stone) stone = cell->getStone().get();
  // Comes before the ice check, so an iced cell without a stone is no target.
  if (!stone) return false;
  if (cell->iceLevel >= 1) return true;

  const StoneType* type = stone->stoneType();
  if (type == StoneType::WATER || type == StoneType::PLATE || type == StoneType::FISH || type == StoneType::MILK ||
      type == StoneType::SWIRL)
    return true;
  if (stone->effect() == StoneEffect::MILK_2 || stone->mark || stone->isNet() || stone->isAmber() || stone->isSand() ||
      cell->clinchId >= 1 || stone->isInkElement() || cell->hasInk())
    return true;
  return type == StoneType::INKWELL;
}

}  // namespace vantrel::game
