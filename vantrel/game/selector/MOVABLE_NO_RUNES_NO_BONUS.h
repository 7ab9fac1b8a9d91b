/*
 * Declares a stateless selector that derives straight from IStoneSelector, not from
 * MOVABLE_NO_RUNES, and sets no limit.
 */
#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// As MOVABLE_NO_RUNES, without bonuses.
class MOVABLE_NO_RUNES_NO_BONUS : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
};

}  // namespace vantrel::game::selector
