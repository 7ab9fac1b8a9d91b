#pragma once
#include "vantrel/game/selector/BLOCKERS_CELLS.h"

namespace vantrel::game::selector {

// What stops a motion stone: as BLOCKERS_CELLS, and flowers, fish and platform switches.
class MOTION_BLOCKERS_CELLS : public BLOCKERS_CELLS {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
};

}  // namespace vantrel::game::selector
