#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// Glass: the base rules.
class GlassStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
};

}  // namespace vantrel::game::stones
