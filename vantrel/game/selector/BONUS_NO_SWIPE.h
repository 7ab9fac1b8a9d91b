#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Bonus stones other than swipes on uncoloured cells or cells of the mover's own colour.
class BONUS_NO_SWIPE : public IStoneSelector {
 public:
  constexpr explicit BONUS_NO_SWIPE(bool player) : _player(player) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  std::uint64_t neededTraits() const override { return traits::BONUS; }

 private:
  bool _player;
};

}  // namespace vantrel::game::selector
