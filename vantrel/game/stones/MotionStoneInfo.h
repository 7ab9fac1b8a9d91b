#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game {
class GameCell;
}
namespace vantrel::game::stonesComponents {
class MotionSwap;
}

namespace vantrel::game::stones {

// A stone riding a motion line: stays in place for the fall and cannot be
// destroyed before it reaches the end of its line. The motion mechanic keeps
// its running state here.
class MotionStoneInfo : public StoneInfo {
 public:
  // The lists come with the room of an info let go: the hints copy every
  // motion stone's info for each trial board.
  MotionStoneInfo();
  ~MotionStoneInfo() override;
  static StoneInfoPtr construct();
  bool isIndestructible() const override;
  bool isMovable() const override;
  void cloneTo(StoneInfo* target, ICellLookup* field) override;
  // The road mapped onto another board: one entry per road cell, null where
  // that board has no cell.
  virtual std::vector<GameCell*> coryRoadCells(ICellLookup* field) const;
  // The same into `cells`, emptied first; the road's own list is remapped
  // in place.
  void mapRoadCells(ICellLookup* field, std::vector<GameCell*>& cells) const;

  int id = 0;
  bool created = false;
  bool isMoving = false;
  bool inPortal = false;
  int lockCount = 0;
  int swapIndex = 0;
  std::vector<std::shared_ptr<stonesComponents::MotionSwap>> swaps;
  bool neighbour = false;
  bool finished = false;
  // Raw: the board owns its cells, and a cell owns the stone holding this.
  std::vector<GameCell*> roadCells;
  int currentIndex = 0;
};

}  // namespace vantrel::game::stones
