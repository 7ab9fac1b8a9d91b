#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// An empty place under a net.
class EmptyNetStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  bool isMovable() const override;
};

}  // namespace vantrel::game::stones
