#pragma once
#include "vantrel/game/directionRules/IDirectionRule.h"

namespace vantrel::game::directionRules {

// A match among placeholder stones of kind RANDOM.
class RULE_RANDOM_STONES : public IDirectionRule {
 public:
  bool check(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) override;
};

}  // namespace vantrel::game::directionRules
