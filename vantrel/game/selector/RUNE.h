/*
 * Tells runes by their kind, and reports from the tally when no rune kind can be present.
 */
#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Runes.
class RUNE : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  bool acceptsNothingNow() const override;
  int getMaximumCountToSelect() override { return 0; }
};

}  // namespace vantrel::game::selector
