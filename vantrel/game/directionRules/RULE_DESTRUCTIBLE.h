#pragma once
#include "vantrel/game/directionRules/IDirectionRule.h"

namespace vantrel::game::selector {
class DESTRUCTIBLE;
}

namespace vantrel::game::directionRules {

// Stones the DESTRUCTIBLE selector accepts.
class RULE_DESTRUCTIBLE : public IDirectionRule {
 public:
  // One class-wide selector.
  static selector::DESTRUCTIBLE* checker();

  bool check(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) override;
};

}  // namespace vantrel::game::directionRules
