#pragma once
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/selector/IStoneSelector.h"
#include "vantrel/game/stones/BaseRules.h"
#include "vantrel/game/stonesComponents/ColumnData.h"

namespace vantrel::game::selector {

// Live movable stones free to fall: no fall lock on stone or cell, no working column.
class FALLABLE final : public IStoneSelector {
 public:
  // The check without the call, for the fall step's walk over every cell;
  // the plain flags go before the stone's own rules.
  static bool test(const GameCell* cell, const GameStone* stone) {
    return stone && test(cell, stone, stones::Rules(*stone));
  }
  // With the stone's rules taken already.
  static bool test(const GameCell* cell, const GameStone* stone, const stones::Rules& rules) {
    if (!stone || !cell || stone->lockFall || cell->lockFall) return false;
    if (cell->columnData && !cell->columnData->desroyed) return false;
    return !rules.destroyed(*stone) && rules.movable(*stone);
  }
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
};

}  // namespace vantrel::game::selector
