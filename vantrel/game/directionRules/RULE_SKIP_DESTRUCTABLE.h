#pragma once
#include "vantrel/game/directionRules/IDirectionRule.h"

namespace vantrel::game::directionRules {

// Stones an explosion along the line may list.
class RULE_SKIP_DESTRUCTABLE : public IDirectionRule {
 public:
  bool check(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) override;
};

}  // namespace vantrel::game::directionRules
