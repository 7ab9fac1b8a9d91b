#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// The empty place under a column: no level, never destroyed, marked only under a net.
class EmptyColumnStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  int getLevel() const override;
  bool isDestroyed() const override;
  bool isMovable() const override;
  bool availableMarkExplode() const override;
};

}  // namespace vantrel::game::stones
