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
  void setStones(std::vector<std::shared_ptr<GameStone>> stones) {
    _stones = std::move(stones);
    _watched = nullptr;
    frame();
  }
  // The caller's list, without a copy; it must outlive the checks (null to
  // let it go). Positions are read here: the stones stay put meanwhile.
  void watch(const std::vector<std::shared_ptr<GameStone>>* stones) {
    _stones.clear();
    _watched = stones;
    frame();
  }

 private:
  const std::vector<std::shared_ptr<GameStone>>& given() const { return _watched ? *_watched : _stones; }
  // The box around the given stones beyond which no place is within the
  // radius.
  void frame();

  int _radius = 0;
  unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils* _goalUtils = nullptr;
  std::vector<std::shared_ptr<GameStone>> _stones;
  const std::vector<std::shared_ptr<GameStone>>* _watched = nullptr;
  int _x0 = 0, _x1 = -1, _y0 = 0, _y1 = -1;
};

}  // namespace vantrel::game::selector
