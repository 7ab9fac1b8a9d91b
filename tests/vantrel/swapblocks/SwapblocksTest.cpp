// Swap blocks: the walks of movable fences, what stays, and what set-up refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/vantrel/components/LogCapture.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/core/controllers/platform/activation/TypeMove.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/core/controllers/swapblock/SwapblockController.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/game/stonesComponents/SwapblockDataContainer.h"
#include "vantrel/support/MovingParts.h"

namespace mechtest {
namespace {

using core::controllers::platform::activation::TypeMove;
using core::controllers::swapblock::Swapblock;
using core::controllers::swapblock::SwapblockController;

// Builds one block's record. `path` holds only the positions after the block's own cell: the
// controller's path has that cell in front, so {{1, 0}, {2, 0}} on a block at (0, 0) makes a walk
// over three positions. `closed` is the one side the block fences.
Value block(bool movable, int move, int distance, const Positions& path, const char* closed = "LEFT") {
  Value data = Value::map({{"movable", movable}, {"typeActivation", 1}, {"typeMove", move}, {"distance", distance},
                           {"speedTime", 65}, {"period", 1}});
  data.set("path", positions(path));
  Value conformation = Value::array();
  conformation.push(closed);
  data.set("conformation", conformation);
  return data;
}

// Wraps block records in the shape that goes under a cell's "swapblocksData" key, in the order
// given; several records put several blocks on the same cell.
Value blocks(std::vector<Value> list) {
  Value out = Value::array();
  for (Value& item : list) out.push(item);
  return Value::map({{"swapblocks", out}});
}

// Where the block's data sits on the board, as "[x,y]".
std::string cellHolding(Level& level, const stonesComponents::SwapblockData* data) {
  std::string out;
  // The whole board is scanned without stopping at the first hit, and the data is matched by
  // address. Data held by two cells gives two positions joined, and data held by none gives an
  // empty text, so a bad move shows up in the comparison.
  for (int x = 0; x < level.field->width(); ++x)
    for (int y = 0; y < level.field->height(); ++y) {
      GameCell* cell = level.field->getCell(x, y);
      if (!cell->swapblocks) continue;
      for (const auto& held : cell->swapblocks->swapblocks)
        if (held.get() == data) out += where(std::vector<GameCell*>{cell});
    }
  return out;
}

TEST(Swapblocks, MovableBlocksWalkTheirPaths) {
  struct Case {
    const char* name;
    int move;
    int distance;
    const char* walk;  // x of the block's cell after each move ('-' when it stays)
  };
  // With the start cell the path has three positions, 0 to 2. Two cells a move back and forth
  // takes steps 2, 4, 6, 8, which land on 2, 0, 2, 0; ROUND takes step 3 back to 0; FORWARD has no
  // position for step 3, so the block stays from then on.
  const Case cases[] = {
      {"round", TypeMove::ROUND, 1, "1 2 0 1 "},
      {"back and forth, two cells a move", TypeMove::FORWARD_BACKWARD, 2, "2 0 2 0 "},
      {"back and forth, one cell a move", TypeMove::FORWARD_BACKWARD, 1, "1 2 1 0 1 "},
      {"forward stops at its end", TypeMove::FORWARD, 1, "1 2 - - "},
  };
  for (const Case& c : cases) {
    Level level({"???", "???"}, {}, withKeys({{0, 0, "swapblocksData", blocks({block(true, c.move, c.distance, {{1, 0}, {2, 0}})})}}));
    auto controller = level.get<SwapblockController>();
    ASSERT_EQ(controller->getSwapblocks().size(), 1u);
    const auto* data = controller->getSwapblocks()[0]->getData().get();
    std::string walk;
    // Each move takes two characters of the walk, a digit or '-' and a space: "1 2 0 1 " is 8
    // characters, so 4 moves. This is why the trailing space matters and x must stay below 10.
    const int moves = static_cast<int>(std::string(c.walk).size() / 2);
    for (int n = 1; n <= moves; ++n) {
      // Sets the count to n rather than adding to it, so the loop has to start at 1 and rise by
      // one a move.
      level.movesMade(n);
      const std::string before = cellHolding(level, data);
      const std::string answer = controller->executeCycleEndMechanic();
      const std::string after = cellHolding(level, data);
      // "BREAK" is the answer when a block moved. The character at index 1 of "[2,0]" is the x,
      // here "2".
      walk += answer == "BREAK" ? after.substr(1, 1) + " " : "- ";
      if (answer != "BREAK") {
        EXPECT_EQ(before, after) << c.name;
      }
    }
    EXPECT_EQ(walk, c.walk) << c.name;
  }
}

TEST(Swapblocks, AMovingBlockLeavesTheStillOneAndTheStones) {
  // Both blocks share cell (0, 0), and the movable one is listed first in the record, so finding
  // the still one at index 0 below shows that the controller reorders them.
  Level level({"???", "???"}, {},
              withKeys({{0, 0, "swapblocksData",
                         blocks({block(true, TypeMove::ROUND, 1, {{1, 0}}, "RIGHT"), block(false, 1, 0, {}, "TOP")})}}));
  auto controller = level.get<SwapblockController>();
  ASSERT_EQ(controller->getSwapblocks().size(), 2u);
  // Still blocks come first.
  EXPECT_FALSE(controller->getSwapblocks()[0]->getData()->movable);
  GameCell* start = level.field->getCell(0, 0);
  auto* stone = start->getStone().get();
  level.movesMade(1);
  controller->executeCycleStartMechanic();
  EXPECT_TRUE(controller->armed());
  ASSERT_EQ(controller->executeCycleEndMechanic(), "BREAK");
  // The still block keeps the top closed at the start cell, while the right fence goes with the
  // moving block to (1, 0).
  EXPECT_TRUE(start->swapBlocked(Direction::TOP));
  EXPECT_FALSE(start->swapBlocked(Direction::RIGHT));
  EXPECT_TRUE(level.field->getCell(1, 0)->swapBlocked(Direction::RIGHT));
  EXPECT_EQ(start->getStone().get(), stone);
  const auto& moved = *controller->getSwapblocks()[1];
  EXPECT_EQ(moved.currentCell, level.field->getCell(1, 0));
  ASSERT_EQ(moved.path.size(), 2u);
  EXPECT_EQ(moved.steps, 1);
}

TEST(Swapblocks, StillBlocksNeverArmTheStep) {
  // The still block has a path and a distance too, so it is not for want of somewhere to go that
  // the step stays unarmed.
  Level level({"??", "??"}, {}, withKeys({{0, 0, "swapblocksData", blocks({block(false, 1, 1, {{1, 0}})})}}));
  auto controller = level.get<SwapblockController>();
  EXPECT_TRUE(controller->canExecute());
  level.movesMade(3);
  controller->executeCycleStartMechanic();
  EXPECT_FALSE(controller->armed());
}

TEST(Swapblocks, BadPathsAreLoggedAndTheBlockStaysPut) {
  struct Case {
    const char* name;
    Value data;
    const char* reason;
  };
  const Case cases[] = {
      {"path off the board", block(true, TypeMove::ROUND, 1, {{1, 0}, {7, 0}}), "off the board"},
      {"back and forth on one position", block(true, TypeMove::FORWARD_BACKWARD, 1, {}), "path of one position"},
      {"move type", block(true, 4, 1, {{1, 0}}), "move type 4"},
  };
  for (const Case& c : cases) {
    // Has to exist before the level is built, since the refusals are logged during set-up, before
    // any move is made.
    LogCapture log;
    Level level({"??", "??"}, {}, withKeys({{0, 0, "swapblocksData", blocks({c.data})}}));
    auto controller = level.get<SwapblockController>();
    // Exactly one line per refused block: (7, 0) lies outside a board two cells wide, and an empty
    // path leaves just the start cell to go back and forth on.
    EXPECT_EQ(log.count(c.reason), 1) << c.name;
    ASSERT_EQ(controller->getSwapblocks().size(), 1u) << c.name;
    const auto* data = controller->getSwapblocks()[0]->getData().get();
    // A refused block stays in the controller's list and keeps its fence closed; it just never
    // moves, even when a move is counted and both steps run.
    level.movesMade(1);
    controller->executeCycleStartMechanic();
    EXPECT_FALSE(controller->armed()) << c.name;
    EXPECT_EQ(controller->executeCycleEndMechanic(), "NONE") << c.name;
    EXPECT_EQ(cellHolding(level, data), "[0,0]") << c.name;
    EXPECT_TRUE(level.field->getCell(0, 0)->swapBlocked(Direction::LEFT)) << c.name;
  }
}

TEST(Swapblocks, TheBackAndForthIndexTurnsAtBothEnds) {
  std::string walk;
  // Four positions make a cycle of 2 * (4 - 1) = 6 steps, as each end is visited once per cycle:
  // step 4 gives 2 and step 6 gives 0 again.
  for (int next = 0; next < 11; ++next)
    walk += std::to_string(SwapblockController::getNexIndex(next, 4, TypeMove::FORWARD_BACKWARD)) + " ";
  EXPECT_EQ(walk, "0 1 2 3 2 1 0 1 2 3 2 ");
  // -1 means there is no next position: index 3 is past the last of three, while ROUND wraps 4 to
  // 4 - 3 = 1. An unknown move type gives -1 even for an index within the path.
  EXPECT_EQ(SwapblockController::getNexIndex(3, 3, TypeMove::FORWARD), -1);
  EXPECT_EQ(SwapblockController::getNexIndex(4, 3, TypeMove::ROUND), 1);
  EXPECT_EQ(SwapblockController::getNexIndex(1, 3, 9), -1);
}

}  // namespace
}  // namespace mechtest
