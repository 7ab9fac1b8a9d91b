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
  // True when no board of the process holds what the check looks for (a
  // layer's tally reads zero): a selection then ends without its walk.
  virtual bool acceptsNothingNow() const { return false; }
  // When every place the check can accept lies in a box, gives it (x0, y0
  // included, x1, y1 not) and answers true: a selection then walks only the
  // part of its range inside the box, in the same order.
  virtual bool acceptedBox(int& /*x0*/, int& /*y0*/, int& /*x1*/, int& /*y1*/) { return false; }
};

}  // namespace vantrel::game::selector
