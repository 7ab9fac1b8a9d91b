#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector {

// Where ink may spread: ink cells and stones under a first-level ink element, unless
// the stone is locked in a match.
class INK_FOR_CONTROLLER : public cells::ICellSelector {
 public:
  bool check(GameCell* cell) override;
};

}  // namespace vantrel::game::selector
