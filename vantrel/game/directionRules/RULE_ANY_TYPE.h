#pragma once
#include "vantrel/game/directionRules/IDirectionRule.h"

namespace vantrel::game::directionRules {

// A match could form here whatever the colours.
class RULE_ANY_TYPE : public IDirectionRule {
 public:
  // Shared, stateless.
  static RULE_ANY_TYPE* const instance;

  bool check(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) override;

  // The conditions it shares with RULE_EQUAL_TYPE: equal levels along a
  // line of CRAFT, no amber or sand, ink elements below the limits.
  static bool linkable(GameStone* stone, GameStone* nextStone, const StoneType* stoneType);
};

}  // namespace vantrel::game::directionRules
