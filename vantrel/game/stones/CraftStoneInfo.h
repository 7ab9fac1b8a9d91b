#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A craft stone (also its destroyed form and a moved blocker): the base rules.
class CraftStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
};

}  // namespace vantrel::game::stones
