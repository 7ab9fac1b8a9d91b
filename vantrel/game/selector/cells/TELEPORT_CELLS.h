#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector::cells {

// Both ends of teleports, null cells included.
class TELEPORT_CELLS : public ICellSelector {
 public:
  bool check(GameCell* cell) override;
};

}  // namespace vantrel::game::selector::cells
