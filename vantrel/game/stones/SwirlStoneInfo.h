#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A swirl is a barrier.
class SwirlStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  bool isBarrier() const override;
};

}  // namespace vantrel::game::stones
