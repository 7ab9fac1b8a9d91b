#pragma once
#include "vantrel/game/selector/BLOCKERS.h"

namespace vantrel::game::selector {

// A cell with puddle, ice or ink, or a stone BLOCKERS accepts. Answers from
// the cell alone when it can, so it may accept a cell without a stone.
class BLOCKERS_CELLS : public BLOCKERS {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
};

}  // namespace vantrel::game::selector
