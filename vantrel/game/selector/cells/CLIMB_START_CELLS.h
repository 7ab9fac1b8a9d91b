#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector::cells {

// Real cells where a climb starts.
class CLIMB_START_CELLS : public ICellSelector {
 public:
  bool check(GameCell* cell) override;
};

}  // namespace vantrel::game::selector::cells
