#include "vantrel/game/selector/RUNE_COMPLETE.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool RUNE_COMPLETE::check(GameCell* cell, GameStone* stone) {
  if (BLOCKERS::check(cell, stone) || !stone) return false;
  const StoneType* type = stone->stoneType();
  return type != StoneType::EMPTY && type->rune && cell && cell->isRuneEscape;
}

}  // namespace vantrel::game::selector
