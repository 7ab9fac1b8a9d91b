#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Where an inkwell may spill: no ink, not a bare mirror, held at most by a net, and not a
// kind that ink cannot cover.
class FOR_INKWELL : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
};

}  // namespace vantrel::game::selector
