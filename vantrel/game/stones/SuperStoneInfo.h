#pragma once
#include "vantrel/game/stones/StoneInfo.h"

namespace vantrel::game::stones {

// A colour bomb counts as SUPER; a super bomb counts for the SUPER goals.
class SuperStoneInfo : public StoneInfo {
 public:
  static StoneInfoPtr construct();
  const StoneType* relativeStoneType() const override;
  const StoneEffect* counterEffect() const override;
};

}  // namespace vantrel::game::stones
