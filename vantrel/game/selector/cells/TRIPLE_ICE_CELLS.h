#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector::cells {

// Cells with exactly three ice levels, not covered by a barrier.
class TRIPLE_ICE_CELLS : public ICellSelector {
 public:
  bool check(GameCell* cell) override;
  std::uint64_t neededCellTraits() const override { return traits::ICE_3; }
};

}  // namespace vantrel::game::selector::cells
