#pragma once
#include "vantrel/game/selector/ICellStoneSelector.h"

namespace vantrel::game {
class GameCell;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Accepts or rejects the stone standing on a cell.
class IStoneSelector : public ICellStoneSelector {
 public:
  virtual bool check(GameCell* cell, GameStone* stone) = 0;
  // 0 for no limit; else the selection stops once it holds that many stones.
  virtual int getMaximumCountToSelect() = 0;
  // True when the check reads only the stone's own fields and changes
  // nothing: a walk may then ask it before the stone's liveness, which costs
  // more and rejects far fewer stones.
  virtual bool ownFlagsOnly() const { return false; }
};

}  // namespace vantrel::game::selector
