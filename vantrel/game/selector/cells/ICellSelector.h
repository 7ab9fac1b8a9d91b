#pragma once
#include "vantrel/game/selector/ICellStoneSelector.h"

namespace vantrel::game {
class GameCell;
}

namespace vantrel::game::selector::cells {

// Accepts or rejects a cell. The board's walks hand it every cell of the
// range, null cells included: a selector meant for real cells tests isNull.
class ICellSelector : public ICellStoneSelector {
 public:
  virtual bool check(GameCell* cell) = 0;
};

}  // namespace vantrel::game::selector::cells
