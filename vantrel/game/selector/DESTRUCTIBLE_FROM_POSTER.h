#pragma once
#include "vantrel/game/selector/DESTRUCTIBLE.h"

namespace vantrel::game::selector {

// What a poster may destroy: as DESTRUCTIBLE, except flowers.
class DESTRUCTIBLE_FROM_POSTER : public DESTRUCTIBLE {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
};

}  // namespace vantrel::game::selector
