#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A stone whose colour is not drawn yet: the base rules.
class RandomStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
};

}  // namespace vantrel::game::stones
