#pragma once
#include "vantrel/game/selector/BLOCKERS.h"

namespace vantrel::game::selector {

// Free runes standing on a rune exit.
class RUNE_COMPLETE : public BLOCKERS {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  bool acceptsNothingNow() const override;
};

}  // namespace vantrel::game::selector
