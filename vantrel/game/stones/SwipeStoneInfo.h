#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A swipe stone counts as SWIPE and takes hits only when made destructible or
// through a blocker layer on it.
class SwipeStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  const StoneType* relativeStoneType() const override;
  bool isIndestructible() const override;
  bool availableExplode() const override;
};

}  // namespace vantrel::game::stones
