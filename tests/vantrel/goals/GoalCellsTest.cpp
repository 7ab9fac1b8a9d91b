#include <gtest/gtest.h>

#include <memory>

#include "vantrel/field/FieldFixture.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

using namespace fieldtest;
using vantrel::game::unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils;

namespace {

// Red stones are the goal; counts how often the goal test is asked.
struct RedGoals : GoalPriorityUtils {
  using GoalPriorityUtils::GoalPriorityUtils;
  bool checkGoal(GameStone* stone) override {
    ++asked;
    return stone->getStoneType() == StoneType::RED;
  }
  int asked = 0;
};

}  // namespace

// The goal cells taken at the start of an analysis answer by cell: a cell
// taken answers for the stone it held then (another stone there is no goal),
// every other cell asks the goal test again.
TEST(GoalPriorityUtils, GoalCellsTakenAnswerForTheirStones) {
  Level level;
  // Many goal cells, so that look-ups meet taken neighbours on their way.
  level.draw({"RRRRRRBRR", "RBRRRRRRB", "RRRBRRRRR", "BRRRRRBRR", "RRRRBRRRR", "RRBRRRRRB", "RRRRRRRRR",
              "BRRRBRRRR", "RRRRRRRRB"});
  RedGoals goals(level.field.get(), level.field.get(), nullptr, nullptr, {});
  goals.updateGoal();
  goals.asked = 0;
  int others = 0;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      GameStone* stone = level.field->getStone(x, y).get();
      const bool red = stone->getStoneType() == StoneType::RED;
      EXPECT_EQ(goals.checkStone(stone), red) << x << "," << y;
      if (!red) ++others;
    }
  EXPECT_EQ(goals.asked, others);

  auto newcomer = std::make_shared<GameStone>(StoneType::RED, 0, 0);
  level.table->putStone(0, 0, newcomer);
  EXPECT_FALSE(goals.checkStone(newcomer.get()));
  // Taken afresh, the cell holds the newcomer.
  goals.updateGoal();
  EXPECT_TRUE(goals.checkStone(newcomer.get()));
}
