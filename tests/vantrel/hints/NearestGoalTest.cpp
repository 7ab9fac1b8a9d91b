// A bonus or super move scores by its stone's distance to the nearest goal
// stone on the copy's active field.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "tests/vantrel/hints/StoppedHintsLevel.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/TypeCombinationChecker.h"

namespace hintstest {
namespace {

using namespace vantrel::game;
using unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils;
using unitTest::behaviorPatterns::typeCheckers::TypeCombinationChecker;

// The stones it was given serve a goal.
class Named : public GoalPriorityUtils {
 public:
  bool checkStone(GameStone* s) override { return stones.count(s) > 0; }
  std::set<const GameStone*> stones;
};

class Nearest : public TypeCombinationChecker {
 public:
  using TypeCombinationChecker::nearestGoalDistance;
};

struct Case {
  std::pair<int, int> centre;
  std::vector<std::pair<int, int>> goals;
  int distance;
};

TEST(NearestGoal, TheNearestGoalStoneCutToAnIntegerAtMostTen) {
  StoppedHintsLevel level;
  ASSERT_NE(level.copy, nullptr);
  ASSERT_GE(level.copy->width(), 7);
  ASSERT_GE(level.copy->height(), 7);
  Named named;
  Nearest checker;
  checker.cloneField = level.copy;
  checker.goalUtils(&named);
  TypeCombinationChecker::StoneList cache;
  for (const Case& c : std::vector<Case>{
           {{3, 3}, {}, 10},
           {{3, 3}, {{3, 3}}, 0},
           {{3, 3}, {{6, 6}}, 4},
           // A nearer ring can hold the farther stone: 5,5 is 7 away, 0,6 is 6.
           {{0, 0}, {{5, 5}, {0, 6}}, 6},
           {{0, 0}, {{4, 4}, {0, 5}}, 5},
           {{6, 0}, {{0, 6}}, 8},
           {{2, 5}, {{6, 0}, {1, 1}, {5, 6}}, 3},
       }) {
    named.stones.clear();
    for (const auto& [x, y] : c.goals) named.stones.insert(level.copy->getStone(x, y).get());
    Combination move(level.copy->getStone(c.centre.first, c.centre.second).get(), nullptr, nullptr, nullptr);
    EXPECT_EQ(checker.nearestGoalDistance(move, cache), c.distance)
        << "centre " << c.centre.first << "," << c.centre.second << ", " << c.goals.size() << " goals";
  }
  // Without a stone every goal stone counts as at the move.
  named.stones = {level.copy->getStone(6, 6).get()};
  Combination none(nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(checker.nearestGoalDistance(none, cache), 0);
  // Goals that name no stone answer the most at once.
  GoalPriorityUtils unbound;
  checker.goalUtils(&unbound);
  Combination at(level.copy->getStone(3, 3).get(), nullptr, nullptr, nullptr);
  EXPECT_EQ(checker.nearestGoalDistance(at, cache), 10);
}

}  // namespace
}  // namespace hintstest
