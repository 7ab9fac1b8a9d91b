// The radius checkers look for a goal stone within their distance (1 for
// type 12, 2 for type 13) of any exploded stone, on the copy's active field.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "tests/vantrel/hints/StoppedHintsLevel.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/unitTest/CloneGameBuilder.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/Radius2Behavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/Radius3Behavior.h"

namespace hintstest {
namespace {

using namespace vantrel::game;
using unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils;
using unitTest::behaviorPatterns::typeCheckers::Radius2Behavior;
using unitTest::behaviorPatterns::typeCheckers::Radius3Behavior;

// The blue stones are the goals.
class BlueGoals : public GoalPriorityUtils {
 public:
  bool checkStone(GameStone* stone) override { return stone != nullptr && stone->stoneType() == StoneType::BLUE; }
};

struct RadiusBoard : StoppedHintsLevel {
  RadiusBoard() {
    for (Radius3Behavior* checker : {static_cast<Radius3Behavior*>(&near), &far}) {
      checker->cloneField = copy;
      checker->goalUtils(&goals);
      checker->inited();
    }
  }
  void blueAt(const std::vector<std::pair<int, int>>& places) {
    for (int x = 0; x < copy->width(); ++x)
      for (int y = 0; y < copy->height(); ++y)
        if (const auto& stone = copy->getStone(x, y)) stone->stoneType(StoneType::RED);
    for (const auto& [x, y] : places) copy->getStone(x, y)->stoneType(StoneType::BLUE);
  }
  // The priority the checker gives, or -1 when it does not accept.
  int check(Radius3Behavior& checker, const std::vector<std::pair<int, int>>& exploded) {
    Radius3Behavior::StoneList stones;
    for (const auto& [x, y] : exploded) stones.push_back(copy->getStone(x, y));
    Combination move(stones.front().get(), nullptr, nullptr, nullptr);
    return checker.check(move, stones) ? move.priority : -1;
  }
  BlueGoals goals;
  Radius2Behavior near;
  Radius3Behavior far;
};

TEST(RadiusCheck, CountsOneGoalWithinTheDistanceOfAnyExplodedStone) {
  RadiusBoard board;
  ASSERT_NE(board.copy, nullptr);
  ASSERT_GE(board.copy->width(), 7);
  ASSERT_GE(board.copy->height(), 7);
  struct Case {
    std::vector<std::pair<int, int>> goals;
    std::vector<std::pair<int, int>> exploded;
    int near, far;
  };
  const std::vector<Case> cases = {
      {{{4, 3}}, {{4, 4}}, 30, 30},
      // 1.41 and 2 away; 2.24 is out of reach.
      {{{5, 5}}, {{4, 4}}, -1, 30},
      {{{6, 4}}, {{4, 4}}, -1, 30},
      {{{6, 5}}, {{4, 4}}, -1, -1},
      // Several goals in reach still count once.
      {{{3, 4}, {5, 4}, {4, 5}}, {{4, 4}}, 30, 30},
      // At the board's corner the reach is cut off by the edges.
      {{{0, 0}}, {{0, 1}}, 30, 30},
      {{{1, 1}}, {{0, 0}}, -1, 30},
      // The second of stones far apart reaches the goal; a stone listed
      // twice changes nothing.
      {{{6, 6}}, {{0, 0}, {6, 5}}, 30, 30},
      {{{6, 6}}, {{0, 0}, {0, 0}, {5, 5}}, -1, 30},
      // An exploded stone that is a goal itself is in reach.
      {{{2, 2}}, {{2, 2}}, 30, 30},
      {{}, {{3, 3}, {4, 3}}, -1, -1},
  };
  for (const Case& c : cases) {
    board.blueAt(c.goals);
    EXPECT_EQ(board.check(board.near, c.exploded), c.near)
        << "distance 1, first stone " << c.exploded.front().first << "," << c.exploded.front().second;
    EXPECT_EQ(board.check(board.far, c.exploded), c.far)
        << "distance 2, first stone " << c.exploded.front().first << "," << c.exploded.front().second;
  }
}

}  // namespace
}  // namespace hintstest
