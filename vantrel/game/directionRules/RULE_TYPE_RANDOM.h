#pragma once
#include "vantrel/game/directionRules/IDirectionRule.h"

namespace vantrel::game::directionRules {

// The next stone's own kind is RANDOM.
class RULE_TYPE_RANDOM : public IDirectionRule {
 public:
  bool check(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) override;
};

}  // namespace vantrel::game::directionRules
