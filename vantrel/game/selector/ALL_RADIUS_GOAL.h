#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {
class GoalPriorityUtils;
}

namespace vantrel::game::selector {

// The first goal stone within a radius of one of the given stones. Accepts
// nothing until setup and setStones have been called.
class ALL_RADIUS_GOAL : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 1; }

  void setup(int radius, unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils* goalUtils) {
    _radius = radius;
    _goalUtils = goalUtils;
  }
  void setStones(std::vector<std::shared_ptr<GameStone>> stones) { _stones = std::move(stones); }

 private:
  int _radius = 0;
  unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils* _goalUtils = nullptr;
  std::vector<std::shared_ptr<GameStone>> _stones;
};

}  // namespace vantrel::game::selector
