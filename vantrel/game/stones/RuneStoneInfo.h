#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A rune cannot be destroyed at its last level until it has escaped the board.
class RuneStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  bool isIndestructible() const override;
};

}  // namespace vantrel::game::stones
