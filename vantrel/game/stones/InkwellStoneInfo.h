#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// An inkwell: stays in place.
class InkwellStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  bool isMovable() const override;
};

}  // namespace vantrel::game::stones
