/*
 * Turns a goal key into a Kind at construction, and check then switches on that Kind. Keys must
 * match exactly, case included.
 */
#include "vantrel/game/selector/BLOCKERS_BY_TYPE.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

BLOCKERS_BY_TYPE::BLOCKERS_BY_TYPE(const std::string& type)
    : _kind(type == "destroyNet"     ? Kind::NET
            : type == "destroyAmber" ? Kind::AMBER
            : type == "destroySand"  ? Kind::SAND
            : type == "ink_element"  ? Kind::INK_ELEMENT
                                     : Kind::NONE) {}

bool BLOCKERS_BY_TYPE::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  switch (_kind) {
    case Kind::NET:
      // A stone of the EMPTY_NET kind counts as net too.
      return stone->isNet() || stone->stoneType() == StoneType::EMPTY_NET;
    case Kind::AMBER:
      return stone->isAmber();
    case Kind::SAND:
      return stone->isSand();
    case Kind::INK_ELEMENT:
      // Ink on the cell is enough even when the stone has none; without a cell the stone alone
      // decides.
      return stone->isInkElement() || (cell && cell->hasInk());
    case Kind::NONE:
      break;
  }
  return false;
}

}  // namespace vantrel::game::selector
