// A platform's step compare runs at every cycle end: once its kept lists
// have grown, comparing the moves again allocates nothing; and the moving
// parts of a board made after another fill their lists in room they were
// given, not grown on their first move. Counts every operator new of this
// test binary.
#include <gtest/gtest.h>

#include "support/CountingAllocator.h"
#include <memory>
#include <vector>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/core/controllers/platform/activation/TypeMove.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/timeline/actions/ConveyorMoveAction.h"
#include "vantrel/game/timeline/actions/view/ConveyorMoveViewAction.h"
#include "vantrel/graphics/wrapperAnimators/ContainerConveyorAnimator.h"
#include "vantrel/game/timeline/actions/view/PlatformsMoveViewAction.h"
#include "vantrel/support/BoardFixture.h"
#include "vantrel/support/MovingParts.h"

namespace mechtest {
namespace {

using core::controllers::conveyor::Conveyor;
using core::controllers::platform::Platform;
using core::controllers::platform::PlatformController;
using core::controllers::platform::activation::TypeMove;
using testsupport::allocations;

Value walker(int id, const Positions& path, bool collision) {
  Value data = Value::map({{"id", id}, {"typeActivation", 1}, {"typeMove", TypeMove::FORWARD_BACKWARD},
                           {"speed", 1}, {"period", 1}, {"collision", collision}});
  data.set("path", positions(path));
  data.set("union", positions({}));
  return data;
}

TEST(PlatformAllocation, AWarmCompareOfTheStepsAllocatesNothing) {
  if (PlatformController::remakesStepLists()) GTEST_SKIP() << "the check build makes the lists anew beside";
  // The second waits for the first: both lists and the collision test run.
  Level level({"??##", "????"}, {},
              withKeys({{1, 0, "platformData", walker(1, {{2, 0}, {3, 0}}, true)},
                        {0, 0, "platformData", walker(2, {{1, 0}, {2, 0}}, true)}}));
  auto controller = level.get<PlatformController>();
  ASSERT_EQ(controller->platforms().size(), 2u);
  level.movesMade(1);
  controller->executeCycleEndMechanic();
  controller->compareMoveCandiadates();
  const long before = allocations.load();
  controller->compareMoveCandiadates();
  EXPECT_EQ(allocations.load() - before, 0);
}

// Each board makes its platforms anew: the list of a platform's planned steps
// goes on to the next board's, with its room.
TEST(PlatformAllocation, APlatformTakesTheStepListOfOneLetGo) {
  GameCell cell(0, 0);
  auto data = std::make_shared<stonesComponents::PlatformData>();
  auto steps = [] {
    std::vector<Platform::PositionList> lists(4);
    for (auto& list : lists) list.push_back(std::make_shared<data::Position>(1, 0));
    return lists;
  };
  {
    Platform first(&cell, data);
    for (auto& list : steps()) first.addMoveCandidates(std::move(list));
  }
  Platform next(&cell, data);
  auto lists = steps();
  const long before = allocations.load();
  for (auto& list : lists) next.addMoveCandidates(std::move(list));
  EXPECT_EQ(allocations.load() - before, 0);
  ASSERT_EQ(next.moveCandidates().size(), 4u);
  EXPECT_EQ(next.moveCandidates()[3][0]->x, 1);
}

// A belt's move carries the stone and a copy of every cell on its path.
TEST(PlatformAllocation, ABeltsFirstMoveFindsRoomForEveryCell) {
  Value record = Value::map({{"id", 1}, {"typeActivation", 1}, {"speed", 1}, {"period", 1}});
  record.set("path", positions({{1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}));
  auto data = std::make_shared<stonesComponents::ConveyorData>(record);
  GameCell start(0, 0);
  Conveyor belt(&start, data);
  std::vector<std::shared_ptr<GameStone>> stones;
  std::vector<std::shared_ptr<GameCell>> copies;
  for (const auto& position : belt.path()) {
    stones.push_back(std::make_shared<GameStone>(StoneType::RED, position->x, position->y));
    copies.push_back(std::make_shared<GameCell>(position->x, position->y));
  }
  const long before = allocations.load();
  for (std::size_t i = 0; i < stones.size(); ++i) {
    belt.addStone(stones[i]);
    belt.addCloneCell(copies[i]);
  }
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(belt.stones().size(), 6u);
  belt.reset();
  EXPECT_TRUE(belt.stones().empty() && belt.cloneCells().empty());
}

// A platform level's first move on screen: its length read over a long
// route, and its list given back, find the room the board's set-up kept.
TEST(PlatformAllocation, TheFirstMoveViewsRouteAndListTakeTheRoomKeptAtTheSetUp) {
  using vantrel::game::timeline::actions::view::PlatformsMoveViewAction;
  PlatformsMoveViewAction::keepRoom();
  auto table = fixture::board({"....", "....", "...."});
  auto platform = std::make_shared<Platform>(table->getCell(0, 0),
                                             std::make_shared<stonesComponents::PlatformData>(Value::map({})));
  platform->addUnion(table->getCell(0, 0));
  platform->setPreviousPositions({std::make_shared<data::Position>(0, 0)});
  // Round the board's edge and back: a dozen steps.
  const Positions route{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}};
  for (const auto& [x, y] : route) platform->addMoveCandidates({std::make_shared<data::Position>(x, y)});
  // As the move action passes it on: a spare list.
  PlatformsMoveViewAction::List moved = PlatformsMoveViewAction::SpareLists::take();
  moved.push_back(platform);
  const long before = allocations.load();
  float seconds = 0;
  {
    PlatformsMoveViewAction view(std::move(moved));
    seconds = view.getDuration();
  }
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_GT(seconds, 0.f);
}

// A board's belts moving at once on screen: their list, and its room given
// back, come from what the board's set-up kept.
TEST(PlatformAllocation, TheBeltMoveViewsListTakesTheRoomKeptAtTheSetUp) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  using vantrel::game::timeline::actions::view::ConveyorMoveViewAction;
  Value record = Value::map({{"id", 1}, {"typeActivation", 1}, {"speed", 1}, {"period", 1}});
  record.set("path", positions({{1, 0}, {2, 0}}));
  auto data = std::make_shared<stonesComponents::ConveyorData>(record);
  GameCell start(0, 0);
  ConveyorMoveViewAction::List moved;
  for (int i = 0; i < 8; ++i) moved.push_back(std::make_shared<Conveyor>(&start, data));
  // The view's recycled block, once.
  { ConveyorMoveViewAction warm({moved.front()}); }
  ConveyorMoveViewAction::keepRoom();
  const long before = allocations.load();
  { ConveyorMoveViewAction view(moved); }
  EXPECT_EQ(allocations.load() - before, 0);
}

// A belt move's view animates every belt, the last move's view maybe still
// running: the belts' set-up leaves idle blocks for two animators a belt.
TEST(PlatformAllocation, TheBeltViewsAnimatorsTakeTheBlocksKeptAtTheSetUp) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  using vantrel::game::timeline::actions::view::ConveyorMoveViewAction;
  constexpr std::size_t BELTS = 3;
  vantrel::game::timeline::actions::ConveyorMoveAction::keepRoom(BELTS);
  ConveyorMoveViewAction::keepRoom();
  Value record = Value::map({{"id", 1}, {"typeActivation", 1}, {"speed", 1}, {"period", 1}});
  record.set("path", positions({{1, 0}, {2, 0}}));
  auto data = std::make_shared<stonesComponents::ConveyorData>(record);
  GameCell start(0, 0);
  auto belt = std::make_shared<Conveyor>(&start, data);
  auto views = foundation::memory::makeRecycled<vantrel::graphics::wrapperAnimators::ConveyorAnimator::LockedViews>();
  std::vector<std::shared_ptr<ConveyorMoveViewAction::Animator>> animators;
  animators.reserve(2 * BELTS);
  const long before = allocations.load();
  for (std::size_t i = 0; i < 2 * BELTS; ++i)
    animators.push_back(foundation::memory::makeRecycled<ConveyorMoveViewAction::Animator>(belt, views));
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
}  // namespace mechtest
