/*
 * Declares a selector that depends on nothing but the stone's finishFall flag.
 */
#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Stones that finished their fall.
class FALLABLE_FINISHED : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  // Holds as long as check reads only the stone's own field.
  bool ownFlagsOnly() const override { return true; }
};

}  // namespace vantrel::game::selector
