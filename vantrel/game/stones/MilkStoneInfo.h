#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// Milk: a barrier that stays in place; the milk effect gives its level.
class MilkStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  void updateLevel() override;
  bool isMovable() const override;
  bool isBarrier() const override;
};

}  // namespace vantrel::game::stones
