/*
 * Unlike SAND_ACTIVE_IDLE, accepts a stone in sand even when it is also under a net.
 */
#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Stones in sand.
class SAND : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  std::uint64_t neededTraits() const override;
  int getMaximumCountToSelect() override { return 0; }
};

}  // namespace vantrel::game::selector
