#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A fish: stays in place.
class FishStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  bool isMovable() const override;
};

}  // namespace vantrel::game::stones
