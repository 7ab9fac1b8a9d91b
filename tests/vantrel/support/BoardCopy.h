/*
 * Walks two boards in step and names the first place where they differ, as a short text for a
 * test's failure message. The checks go from coarse to fine: active area, player, then each cell
 * and the stone on it. Whether a cell exists is compared over the whole board, its contents only
 * inside the active area.
 */
#pragma once
// Compares the headless board copy with the real board in every field the
// alignment copies, and drives a demo level's display clock.
#include <sstream>
#include <string>

#include "vantrel/game/CellColor.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/Area.h"

namespace boardcopy {

using vantrel::game::GameCell;
using vantrel::game::GameField;
using vantrel::game::GameStone;

// The first difference as text, empty when the copy matches.
inline std::string difference(const GameField& real, const GameField& copy) {
  std::ostringstream out;
  const auto& a = *real.activeArea();
  const auto& b = *copy.activeArea();
  if (a.posX() != b.posX() || a.posY() != b.posY() || a.boundsX() != b.boundsX() || a.boundsY() != b.boundsY())
    return "active area";
  if (real.player != copy.player) return "player";
  // The real board sets the range, column by column, so a difference at 0,5 is reported before one
  // at 1,0.
  for (int x = 0; x < real.width(); ++x) {
    for (int y = 0; y < real.height(); ++y) {
      const GameCell* r = real.getCell(x, y);
      const GameCell* c = copy.getCell(x, y);
      if ((r == nullptr) != (c == nullptr)) return "cell presence at " + std::to_string(x) + "," + std::to_string(y);
      // Both cells are present or both absent by now, so testing one is enough before both are
      // dereferenced.
      if (r == nullptr || !a.contains(x, y)) continue;
      const std::string at = " at " + std::to_string(x) + "," + std::to_string(y);
// Returns from the function itself and puts the field's name in the text, such as "cell iceLevel
// at 3,4".
#define M3_SAME(field) \
  if (r->field != c->field) return "cell " #field + at;
      M3_SAME(isNull) M3_SAME(iceLevel) M3_SAME(lockFall) M3_SAME(puddleLevel) M3_SAME(cellColor) M3_SAME(inkLevel)
      M3_SAME(inkCounter) M3_SAME(destroyFromSquare) M3_SAME(platformUnion) M3_SAME(ghostSpawn) M3_SAME(mirror)
      M3_SAME(blockEmptyFall) M3_SAME(spawnInARow) M3_SAME(avaliableForPrimaryMove) M3_SAME(spawnLocked)
      M3_SAME(chestSpawnLocked) M3_SAME(dropData) M3_SAME(clinchId) M3_SAME(teleportInId) M3_SAME(teleportOutId)
#undef M3_SAME
      if (r->getDirection() != c->getDirection()) return "cell direction" + at;
      // Only the presence of column data is compared, not its content.
      if ((r->columnData == nullptr) != (c->columnData == nullptr)) return "column" + at;
      const GameStone* s = r->getStone().get();
      const GameStone* t = c->getStone().get();
      if ((s == nullptr) != (t == nullptr)) return "stone presence" + at;
      if (s == nullptr) continue;
#define M3_SAME(field) \
  if (s->field != t->field) return "stone " #field + at;
      M3_SAME(mark) M3_SAME(netLevel) M3_SAME(amberLevel) M3_SAME(sandLevel) M3_SAME(inkElementLevel)
      M3_SAME(destructibleSwipe) M3_SAME(allowedMove) M3_SAME(isDetermined) M3_SAME(mirrored) M3_SAME(flowerColors)
      M3_SAME(effect()) M3_SAME(stoneType()) M3_SAME(getStoneType()) M3_SAME(posX()) M3_SAME(posY()) M3_SAME(internalLevel())
      M3_SAME(getLevel()) M3_SAME(isDestroyed())
#undef M3_SAME
      if (bool(s->lastStepMove) != bool(t->lastStepMove)) return "stone landing mark" + at;
      // Looks at the copy alone: it must carry none of these, whatever the real stone has.
      if (t->lockExplode || t->lockFall || t->lockCombination || t->duplicate || t->duplicateStone) return "stone locks" + at;
    }
  }
  return out.str();
}

}  // namespace boardcopy
