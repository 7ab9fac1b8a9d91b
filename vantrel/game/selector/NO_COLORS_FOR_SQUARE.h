#pragma once
#include "vantrel/game/selector/cells/ICellSelector.h"

namespace vantrel::game::selector {

// Movable non-rune stones on uncoloured cells that are not mirrors.
class NO_COLORS_FOR_SQUARE : public cells::ICellSelector {
 public:
  bool check(GameCell* cell) override;
  std::uint64_t neededCellTraits() const override { return cells::traits::NO_COLOR; }
};

}  // namespace vantrel::game::selector
