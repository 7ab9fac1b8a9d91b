#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

class IHintAnimations;

// Ice creams that show no hint right now.
class ICE_CREAM_NO_HINT : public IStoneSelector {
 public:
  explicit ICE_CREAM_NO_HINT(IHintAnimations* hintsLayer) : _hintsLayer(hintsLayer) {}
  bool check(GameCell* cell, GameStone* stone) override;
  bool acceptsNothingNow() const override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  IHintAnimations* _hintsLayer;
};

}  // namespace vantrel::game::selector
