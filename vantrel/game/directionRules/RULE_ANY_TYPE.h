#pragma once
#include "vantrel/game/directionRules/IDirectionRule.h"

namespace vantrel::game::directionRules {

// A match could form here whatever the colours.
class RULE_ANY_TYPE : public IDirectionRule {
 public:
  // Shared, stateless.
  static RULE_ANY_TYPE* const instance;

  bool check(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) override;
};

}  // namespace vantrel::game::directionRules
