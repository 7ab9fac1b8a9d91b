#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Ghosts with a level left, up to the given number.
class GHOST_STONES : public IStoneSelector {
 public:
  constexpr explicit GHOST_STONES(int maximumToSelect) : _maximumToSelect(maximumToSelect) {}
  bool check(GameCell* cell, GameStone* stone) override;
  std::uint64_t neededTraits() const override;
  int getMaximumCountToSelect() override { return _maximumToSelect; }

 private:
  int _maximumToSelect;
};

}  // namespace vantrel::game::selector
