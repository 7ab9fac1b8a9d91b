#include "vantrel/game/selector/RUNE_COMPLETE.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LayerTally.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool RUNE_COMPLETE::check(GameCell* cell, GameStone* stone) {
  if (BLOCKERS::check(cell, stone) || !stone) return false;
  const StoneType* type = stone->stoneType();
  return type != StoneType::EMPTY && type->rune && cell && cell->isRuneEscape;
}

// Most levels have no rune exit; their landing looks skip the walk.
bool RUNE_COMPLETE::acceptsNothingNow() const { return runeEscapeTally.held == 0; }

}  // namespace vantrel::game::selector
