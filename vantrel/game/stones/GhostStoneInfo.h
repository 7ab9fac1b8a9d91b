#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A ghost: stays in place and cannot be destroyed while above level 1.
class GhostStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  bool isIndestructible() const override;
  bool isMovable() const override;
};

}  // namespace vantrel::game::stones
