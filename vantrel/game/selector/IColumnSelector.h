#pragma once
#include "vantrel/game/selector/ICellStoneSelector.h"

namespace vantrel::game {
class GameCell;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Accepts or rejects a cell of a column mechanic; the board's walk passes no
// stone.
class IColumnSelector : public ICellStoneSelector {
 public:
  virtual bool check(GameCell* cell, GameStone* stone) = 0;
  // 0 for no limit; else at most that many cells of any one column record.
  virtual int getMaximum() = 0;
  // True when the check accepts only cells that carry a column record: a
  // board without any then gives nothing, with no walk.
  virtual bool needsColumnRecord() const { return false; }
};

}  // namespace vantrel::game::selector
