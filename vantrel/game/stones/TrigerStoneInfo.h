#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A platform button or lever: stays in place and is destroyed only once its
// trigger data says so.
class TrigerStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  bool isDestroyed() const override;
  bool isMovable() const override;
  void cloneTo(StoneInfo* target, ICellLookup* field) override;
};

}  // namespace vantrel::game::stones
