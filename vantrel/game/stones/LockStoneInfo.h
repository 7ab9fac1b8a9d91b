#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game {
class Direction;
}

namespace vantrel::game::stones {

// A lock: stays in place; only the amber over it takes hits while it has a level.
class LockStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  bool isIndestructible() const override;
  bool isMovable() const override;
  void cloneTo(StoneInfo* target, ICellLookup* field) override;

  const Direction* escapedRune = nullptr;
};

}  // namespace vantrel::game::stones
