#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A place without a stone: no level, never destroyed, never moved or marked.
class EmptyStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  int getLevel() const override;
  bool isDestroyed() const override;
  bool isMovable() const override;
  bool availableMarkExplode() const override;
};

}  // namespace vantrel::game::stones
