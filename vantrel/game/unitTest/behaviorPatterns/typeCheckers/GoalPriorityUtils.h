#pragma once

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers {

// The goal priorities of the move analysis, as far as the board's walks
// use them. The move analysis provides the implementation.
class GoalPriorityUtils {
 public:
  virtual ~GoalPriorityUtils() = default;
  // Whether the stone serves one of the level's goals on the headless board.
  virtual bool checkStone(GameStone* stone) = 0;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns::typeCheckers
