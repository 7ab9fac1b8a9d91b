#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Stones that trigger a platform with at least one stone kind.
class PLATFORM_TRIGGER_STONES : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  std::uint64_t neededTraits() const override { return traits::PLATFORM_TRIGGER; }
};

}  // namespace vantrel::game::selector
