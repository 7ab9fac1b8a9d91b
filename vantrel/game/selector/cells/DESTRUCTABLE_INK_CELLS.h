#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector::cells {

// Ink cells not covered by a barrier.
class DESTRUCTABLE_INK_CELLS : public ICellSelector {
 public:
  bool check(GameCell* cell) override;
  std::uint64_t neededCellTraits() const override { return traits::INK; }
};

}  // namespace vantrel::game::selector::cells
