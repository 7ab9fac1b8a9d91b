#pragma once
#include "vantrel/game/directionRules/IDirectionRule.h"

namespace vantrel::game::directionRules {

// A line that passes at most maxSwirl free swirl stones, the one reaching the
// limit included. Counts as it walks: one instance per line.
class RULE_LINE_SELECTOR : public IDirectionRule {
 public:
  explicit RULE_LINE_SELECTOR(int maxSwirl) : maxSwirl(maxSwirl) {}

  bool check(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) override;

  int swirlCount = 0;
  int maxSwirl;
};

}  // namespace vantrel::game::directionRules
