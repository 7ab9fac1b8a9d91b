#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector::cells {

// Puddle cells not covered by a barrier.
class DESTRUCTABLE_PUDDLE_CELLS : public ICellSelector {
 public:
  bool check(GameCell* cell) override;
  std::uint64_t neededCellTraits() const override { return traits::PUDDLE; }
};

}  // namespace vantrel::game::selector::cells
