#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A plate: stays in place.
class PlateStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  bool isMovable() const override;
};

}  // namespace vantrel::game::stones
