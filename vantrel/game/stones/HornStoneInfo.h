#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A horn: stays in place.
class HornStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  bool isMovable() const override;
};

}  // namespace vantrel::game::stones
