#pragma once
#include "vantrel/game/directionRules/IDirectionRule.h"

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {
class GoalPriorityUtils;
}

namespace vantrel::game::directionRules {

// Stones the move analysis' goal priorities accept; setup() first.
class RULE_GOALL : public IDirectionRule {
 public:
  // The utilities stay owned by the caller.
  void setup(unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils* goalUtils) { _goalUtils = goalUtils; }
  unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils* goalUtils() const { return _goalUtils; }

  bool check(GameStone* stone, GameStone* nextStone, const StoneType* stoneType) override;

 private:
  unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils* _goalUtils = nullptr;
};

}  // namespace vantrel::game::directionRules
