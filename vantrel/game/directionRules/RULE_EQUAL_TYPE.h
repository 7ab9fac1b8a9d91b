#pragma once
#include "vantrel/game/directionRules/IDirectionRule.h"

namespace vantrel::game::directionRules {

// A real match: same kind, matchable, not locked.
class RULE_EQUAL_TYPE : public IDirectionRule {
 public:
  // Shared, stateless.
  static RULE_EQUAL_TYPE* const instance;

  bool check(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) override;
};

}  // namespace vantrel::game::directionRules
