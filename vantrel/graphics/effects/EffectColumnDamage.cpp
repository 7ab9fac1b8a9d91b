/*
 * Plays a break clip for the column part at the hit cell and swaps that part's tile. The cell's
 * place in the column's cell list gives the part, and the part and the hit's level together name
 * the clip. The clip's length then sets how long the new tile waits before it shows.
 */
#include "vantrel/graphics/effects/EffectColumnDamage.h"

#include <algorithm>
#include <string>

#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/layers/ColumnTile.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::effects {

EffectColumnDamage::EffectColumnDamage() = default;
EffectColumnDamage::~EffectColumnDamage() = default;

void EffectColumnDamage::show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>&,
                              const game::Direction*) {
  game::GameCell* cell = cellAt(pX, pY);
  const game::stonesComponents::ColumnData* column = cell ? cell->columnData.get() : nullptr;
  if (!column) return;
  const auto& area = column->cellsArea;
  const auto index = static_cast<int>(std::find(area.begin(), area.end(), cell) - area.begin());
  ClipPtr clip = showOnCells(pX, pY, layers::ColumnLayer::joinedText(layers::ColumnLayer::partIdText(*column, index), EXPLODE, level),
                             true);
  if (clip) clip->scaleX(column->direction == game::Direction::RIGHT ? -1.f : 1.f);
  if (!columnLayer) return;
  columnLayer->removeView(cell);
  // A clip of 0.5 s shows the tile after 0.45 s; with no clip the max gives 0 instead of -0.05.
  if (layers::ColumnTile* tile = columnLayer->createView(cell))
    tile->delayedShow(std::max(0.f, (clip ? clip->totalTime() : 0.f) - SHOW_ADVANCE));
}

}  // namespace vantrel::graphics::effects
