// The timeline actions of moving platforms, belts and swap blocks, measured
// in timeline frames with stand-in moved lists.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/game/timeline/actions/ConveyorMoveAction.h"
#include "vantrel/game/timeline/actions/PlatformsMoveAction.h"
#include "vantrel/game/timeline/actions/SwapblockMoveAction.h"
#include "vantrel/game/timeline/actions/view/ConveyorMoveViewAction.h"
#include "vantrel/game/timeline/actions/view/PlatformsMoveViewAction.h"
#include "vantrel/game/timeline/actions/view/SwapblockMoveViewAction.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/mechanics/MechanicsLevel.h"

namespace {

using namespace mechanicstest;
using namespace vantrel::game::timeline::actions;

struct Board : MechanicsLevel {
  Board() : MechanicsLevel({"????", "????", "????"}, {}) {}
  bool fallLocked() const { return factory->fallController->lock(); }
  // Frames played from now until `test` first holds (at most `limit`); the
  // first frame played is the one things were scheduled in.
  template <class Test>
  int framesUntil(Test test, int limit = 500) {
    // The test is checked before a frame is played, so 0 means it holds already. The -1 for giving
    // up matches no expected count.
    for (int n = 0; n <= limit; ++n) {
      if (test()) return n;
      frames(1);
    }
    return -1;
  }
};

TEST(MoveActionsTest, PlatformsHoldTheFallFromSchedulingUntilTheirViewIsDone) {
  Board board;
  auto platform = std::make_shared<core::controllers::platform::Platform>(
      board.field->getCell(0, 0),
      std::make_shared<stonesComponents::PlatformData>(Value::map({{"speedTime", 25}})));
  // One cell to the right: sqrt(64) x 25 ms.
  platform->addUnion(board.field->getCell(0, 0));
  // The gap between the previous and the candidate position sets the duration: one cell of 64
  // units gives 8 x 25 = 200 ms.
  platform->setPreviousPositions({std::make_shared<data::Position>(0, 0)});
  platform->addMoveCandidates({std::make_shared<data::Position>(1, 0)});
  PlatformsMoveAction::List moved{platform};
  const float d = view::PlatformsMoveViewAction(moved).getDuration();
  EXPECT_FLOAT_EQ(d, 0.2f);
  // The lock is taken when the action is added, not when it runs: no frame is played before the
  // next check.
  board.timeline->addAction(std::make_shared<PlatformsMoveAction>(moved), 0);
  EXPECT_TRUE(board.fallLocked());  // from the scheduling frame on
  // Runs 0.2 s after it was scheduled; unlocks d + 0.1 s after that.
  const int unlocked = board.framesUntil([&] { return !board.fallLocked(); });
  // 1 for the scheduling frame, 20 for the 0.2 s before the action runs, and 30 for the view's 0.2
  // s plus 0.1 s: 51 frames.
  EXPECT_EQ(unlocked, 1 + 20 + 30);
}

TEST(MoveActionsTest, AConveyorUnlocksExactlyWithItsView) {
  Board board;
  auto belt = std::make_shared<core::controllers::conveyor::Conveyor>(
      board.field->getCell(0, 1), std::make_shared<stonesComponents::ConveyorData>());
  belt->steps = 1;
  belt->addUnion(board.field->getCell(0, 1));
  // The first cell's stone came one cell along: 64 units at 7 ms.
  auto& path = board.field->getStone(0, 1)->conveurMove;
  path.push_back(PathItemPool::getItem(1, 1, true, false));
  path.push_back(PathItemPool::getItem(0, 1, true, false));
  ConveyorMoveAction::List moved{belt};
  const float d = view::ConveyorMoveViewAction(moved).getDuration();
  EXPECT_FLOAT_EQ(d, 0.448f);
  board.timeline->addAction(std::make_shared<ConveyorMoveAction>(moved), 0);
  EXPECT_TRUE(board.fallLocked());
  // The view's 0.448 s is 44.8 frames and counts as 44 whole ones, after the one scheduling frame.
  // Unlike the platforms, the belt adds no delay before or after its view.
  EXPECT_EQ(board.framesUntil([&] { return !board.fallLocked(); }), 1 + 44);
  // The path items come from the shared pool, so they are handed back before clear() empties the
  // list that names them.
  PathItemPool::releasePathItems(path);
  path.clear();
}

TEST(MoveActionsTest, SwapLockComesBackWhenTheSwapBlockViewEnds) {
  Board board;
  auto block = std::make_shared<core::controllers::swapblock::Swapblock>(
      std::make_shared<stonesComponents::SwapblockData>(Value::map({{"speedTime", 25}})));
  block->steps = 1;
  // One cell: sqrt(64) x 25 ms.
  block->path.push_back(PathItemPool::getItem(2, 2, true, false));
  block->path.push_back(PathItemPool::getItem(3, 2, true, false));
  SwapblockMoveAction::List moved{block};
  EXPECT_FLOAT_EQ(view::SwapblockMoveViewAction(moved).getDuration(), 0.2f);
  // The test takes this lock itself; the action is only expected to release it.
  board.factory->interactionController->lock("SWAPLOCK");
  board.timeline->addAction(std::make_shared<SwapblockMoveAction>(moved), 0);
  // Swap blocks leave the fall free, in contrast to platforms and belts.
  EXPECT_FALSE(board.fallLocked());
  // 0.2 s of view is 20 frames, plus the scheduling frame.
  EXPECT_EQ(board.framesUntil([&] { return !board.factory->interactionController->isLocked("SWAPLOCK"); }), 1 + 20);
  PathItemPool::releasePathItems(block->path);
  block->path.clear();
}

TEST(MoveActionsTest, OnTheHeadlessCopyABeltsPathsGoBackToThePool) {
  Board board;
  // With this flag set the action returns the path items on its own, so this test, unlike the two
  // before it, has no release calls.
  board.field->unitTest = true;
  auto belt = std::make_shared<core::controllers::conveyor::Conveyor>(
      board.field->getCell(0, 1), std::make_shared<stonesComponents::ConveyorData>());
  for (int x = 0; x < 3; ++x) belt->addUnion(board.field->getCell(x, 1));
  // A belt cell without a stone is passed over.
  board.field->getCell(2, 1)->putStone(nullptr);
  for (int x = 0; x < 2; ++x) {
    auto& path = board.field->getStone(x, 1)->conveurMove;
    path.push_back(PathItemPool::getItem(x, 1, true, false));
    path.push_back(PathItemPool::getItem(x + 1, 1, true, false));
  }
  // Read after the four items were taken out, so the release must raise it by exactly 4: two
  // stones with two items each.
  const std::size_t pooled = PathItemPool::size();
  auto action = std::make_shared<ConveyorMoveAction>(ConveyorMoveAction::List{belt});
  board.timeline->addAction(action, 0);
  board.frames(1);
  EXPECT_EQ(PathItemPool::size(), pooled + 4);
  // An emptied path keeps the stone from holding on to items that the pool may hand out again.
  EXPECT_TRUE(board.field->getStone(0, 1)->conveurMove.empty());
  board.field->unitTest = false;
}

}  // namespace
