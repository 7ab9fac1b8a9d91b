#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector::cells {

// Cells with exactly two ice levels, not covered by a barrier.
class DOUBLE_ICE_CELLS : public ICellSelector {
 public:
  bool check(GameCell* cell) override;
  std::uint64_t neededCellTraits() const override { return traits::ICE_2; }
};

}  // namespace vantrel::game::selector::cells
