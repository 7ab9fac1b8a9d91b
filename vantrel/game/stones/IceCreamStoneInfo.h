#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// An ice cream counts as ICE_CREAM whatever its stored kind.
class IceCreamStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  const StoneType* relativeStoneType() const override;
};

}  // namespace vantrel::game::stones
