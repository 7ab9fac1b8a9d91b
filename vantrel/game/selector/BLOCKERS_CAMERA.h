#pragma once
#include "vantrel/game/selector/BLOCKERS.h"

namespace vantrel::game::selector {

// What keeps a board section from being done: blockers, milk, flowers and fish.
class BLOCKERS_CAMERA : public BLOCKERS {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
};

}  // namespace vantrel::game::selector
