#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {
class GoalPriorityUtils;
}

namespace vantrel::game::selector {

// Stones that serve one of the current goals. Accepts nothing until setup.
class ALL_GOAL : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  void setup(unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils* goalUtils) { _goalUtils = goalUtils; }

 private:
  unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils* _goalUtils = nullptr;
};

}  // namespace vantrel::game::selector
