#pragma once
#include "vantrel/game/directionRules/IDirectionRule.h"

namespace vantrel::game::directionRules {

// The next stone is present and not EMPTY.
class RULE_NO_EMTY : public IDirectionRule {
 public:
  bool check(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) override;
};

}  // namespace vantrel::game::directionRules
