#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A flower: stays in place; its flower effect gives its level (one per petal colour).
class FlowerStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  void updateLevel() override;
  bool isMovable() const override;
};

}  // namespace vantrel::game::stones
