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
// nothing until setup and setStones have been called. The given stones'
// places are read at the first check after setup or setStones: give them
// again once they have moved.
class ALL_RADIUS_GOAL : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 1; }
  bool acceptedBox(int& x0, int& y0, int& x1, int& y1) override;

  void setup(int radius, unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils* goalUtils) {
    _radius = radius;
    _goalUtils = goalUtils;
    _reachStale = true;
  }
  void setStones(std::vector<std::shared_ptr<GameStone>> stones) {
    _stones = std::move(stones);
    _watched = nullptr;
    _reachStale = true;
  }
  // The caller's list, without a copy; it must outlive the checks (null to
  // let it go). Its places are read as setStones' are.
  void watch(const std::vector<std::shared_ptr<GameStone>>* stones) {
    _stones.clear();
    _watched = stones;
    _reachStale = true;
  }

 private:
  const std::vector<std::shared_ptr<GameStone>>& given() const { return _watched ? *_watched : _stones; }
  // Within the radius of a given stone, as the distance test says.
  bool inReach(int x, int y) const;
  // Whether the place at that offset of a stone lies within the radius.
  bool withinRadius(int dx, int dy) const;
  void takeReach();

  int _radius = 0;
  unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils* _goalUtils = nullptr;
  std::vector<std::shared_ptr<GameStone>> _stones;
  const std::vector<std::shared_ptr<GameStone>>* _watched = nullptr;
  // The places within reach, over the box around the given stones; a check
  // would otherwise take a square root per given stone and place.
  bool _reachStale = true;
  int _boxX = 0, _boxY = 0, _boxW = 0, _boxH = 0;
  std::vector<unsigned char> _reach;
  std::vector<std::pair<int, int>> _offsets;
  int _offsetsRadius = -1;
  static constexpr long long MAX_BOX = 1 << 16;
  bool _direct = false;
};

}  // namespace vantrel::game::selector
