#pragma once
#include "vantrel/game/selector/BONUS.h"

namespace vantrel::game::selector {

// Bonus stones set off at the end of a won level.
class BONUS_STATE_EXPLODE : public BONUS {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
};

}  // namespace vantrel::game::selector
