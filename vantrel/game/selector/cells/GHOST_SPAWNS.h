#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector::cells {

// Real cells where ghosts appear.
class GHOST_SPAWNS : public ICellSelector {
 public:
  bool check(GameCell* cell) override;
};

}  // namespace vantrel::game::selector::cells
