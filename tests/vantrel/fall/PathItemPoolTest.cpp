/*
 * Checks how path items, their lists and cell arrays are reused between falls, and the starting
 * state of a stone's trajectory. The item pool is static state shared by the whole process, so its
 * tests first drain it and then count sizes from zero. Items are taken, dirtied, given back and
 * taken again; a raw pointer or buffer address noted beforehand shows whether the same object
 * returned. Items are shared pointers, so reference counts decide who still owns a point when its
 * list goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "vantrel/game/ArrayGameCellPool.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/StoneTrajectory.h"
#include "vantrel/game/StoneType.h"

namespace {

using namespace vantrel::game;

// The pool is process-wide: take out whatever other tests left in it.
std::vector<PathItemPool::PathItemPtr> drainPool() {
  // The drained items go to the caller, which holds them until its test ends. While they live, a
  // newly made item cannot land on one of their addresses.
  std::vector<PathItemPool::PathItemPtr> held;
  while (PathItemPool::size() > 0) held.push_back(PathItemPool::getItem(0, 0, false, false));
  return held;
}

TEST(PathItemPool, EmptyPoolMakesAFreshItemWithTheGivenData) {
  auto held = drainPool();
  auto item = PathItemPool::getItem(3, -1, true, true);
  EXPECT_EQ(item->posX, 3);
  EXPECT_EQ(item->posY, -1);
  EXPECT_TRUE(item->visible);
  EXPECT_TRUE(item->fallThu);
  EXPECT_EQ(item->alpha, 1.0f);
  EXPECT_FALSE(item->teleport);
}

TEST(PathItemPool, ReleasedItemComesBackCleanWithTheNewData) {
  auto held = drainPool();
  auto item = PathItemPool::getItem(1, 2, true, true);
  // Each field set here differs from its fresh value, so one that the pool failed to reset would
  // show in the checks below.
  item->teleport = true;
  item->teleportInDirection = Direction::BOTTOM;
  item->teleportOutDirection = Direction::TOP;
  item->timeStart = 0.5f;
  item->duration = 0.2f;
  item->x = 10;
  item->y = 20;
  item->inX = 4;
  item->inY = 5;
  item->alpha = 0.3f;
  PathItem* raw = item.get();
  PathItemPool::releaseItem(std::move(item));
  EXPECT_EQ(PathItemPool::size(), 1u);

  auto again = PathItemPool::getItem(7, 8, false, false);
  // The checks after this one need the same object: a fresh item would have the default values
  // anyway and prove nothing about cleaning.
  ASSERT_EQ(again.get(), raw);
  EXPECT_FALSE(again->teleport);
  EXPECT_EQ(again->teleportInDirection, nullptr);
  EXPECT_EQ(again->teleportOutDirection, nullptr);
  EXPECT_EQ(again->timeStart, 0.0f);
  EXPECT_EQ(again->duration, 0.0f);
  EXPECT_EQ(again->x, 0.0f);
  EXPECT_EQ(again->y, 0.0f);
  EXPECT_EQ(again->inX, 0);
  EXPECT_EQ(again->inY, 0);
  EXPECT_EQ(again->alpha, 1.0f);
  EXPECT_EQ(again->posX, 7);
  EXPECT_EQ(again->posY, 8);
  EXPECT_FALSE(again->visible);
  EXPECT_FALSE(again->fallThu);
}

TEST(PathItemPool, ReleasingAPathReturnsItsItemsInOrderAndLeavesTheList) {
  auto held = drainPool();
  PathItemPool::PathItemList path{PathItemPool::getItem(0, 0, true, false), PathItemPool::getItem(0, 1, true, false)};
  PathItemPool::releasePathItems(path);
  EXPECT_EQ(path.size(), 2u);
  EXPECT_EQ(PathItemPool::size(), 2u);
  // The last released is the first taken.
  EXPECT_EQ(PathItemPool::getItem(0, 0, true, false), path[1]);

  // The list still shares its items with the pool here. An empty list and a null one must both
  // leave the size as it is.
  const std::size_t before = PathItemPool::size();
  PathItemPool::releasePathItems(PathItemPool::PathItemList{});
  PathItemPool::releasePathItems(nullptr);
  EXPECT_EQ(PathItemPool::size(), before);
}

TEST(PathItemPool, ReleasingAPathByMoveReturnsItsItemsInOrderAndEmptiesTheList) {
  auto held = drainPool();
  auto first = PathItemPool::getItem(0, 0, true, false);
  auto second = PathItemPool::getItem(0, 1, true, false);
  second->teleport = true;
  PathItem* one = first.get();
  PathItem* two = second.get();
  // Moving both pointers in leaves the list as sole owner once the initializer's temporaries are
  // gone. The null entry between them must be skipped: three entries give a pool size of 2.
  PathItemPool::PathItemList path{std::move(first), nullptr, std::move(second)};
  PathItemPool::releasePath(path);
  EXPECT_TRUE(path.empty());
  ASSERT_EQ(PathItemPool::size(), 2u);
  auto again = PathItemPool::getItem(0, 0, true, false);
  EXPECT_EQ(again.get(), two);
  EXPECT_FALSE(again->teleport);
  // A count of 1 shows that neither the emptied list nor the pool kept a reference to the item it
  // handed out.
  EXPECT_EQ(again.use_count(), 1);
  EXPECT_EQ(PathItemPool::getItem(0, 0, true, false).get(), one);
}

// A new stone's first point: its empty list without room takes the one a
// gone stone left (emptied, its room kept), and the item comes from the pool.
TEST(PathItemPool, AppendTakesAKeptListAndAPooledItem) {
  auto held = drainPool();
  PathItemPool::PathItemList gone;
  gone.reserve(7);
  gone.push_back(PathItemPool::getItem(0, 0, true, false));
  // The buffer address identifies the list's storage, so finding it again in another list proves
  // that the room was handed over and not allocated anew.
  const auto* room = gone.data();
  PathItemPool::keepList(gone);
  EXPECT_TRUE(gone.empty());
  // Keeping the list has pooled its one point, so this takes that item out and the release puts it
  // back. The pool then holds exactly one item for the append to use.
  auto item = PathItemPool::getItem(0, 0, false, false);
  PathItem* pooled = item.get();
  PathItemPool::releaseItem(std::move(item));

  PathItemPool::PathItemList path;
  PathItemPool::append(path, 4, -1, true, true);
  ASSERT_EQ(path.size(), 1u);
  EXPECT_EQ(path.data(), room);
  EXPECT_EQ(path[0].get(), pooled);
  EXPECT_EQ(PathItemPool::size(), 0u);
  EXPECT_EQ(path[0]->posX, 4);
  EXPECT_EQ(path[0]->posY, -1);
  EXPECT_TRUE(path[0]->visible);
  EXPECT_TRUE(path[0]->fallThu);
  // A list with room keeps its own; an empty pool makes the item.
  PathItemPool::append(path, 5, 0, false, false);
  EXPECT_EQ(path.data(), room);
  ASSERT_EQ(path.size(), 2u);
  // The first point still holds the pooled item, so the second must be another object.
  EXPECT_NE(path[1].get(), pooled);
  EXPECT_EQ(path[1]->posX, 5);
}

// A list given back when its stone goes (a swap's or a belt's path is never
// released by a fall) pools the points it alone holds, cleaned; a point a
// view still holds is left to the view.
TEST(PathItemPool, AGivenBackListPoolsTheItemsOnlyItHolds) {
  for (const bool belt : {false, true}) {
    SCOPED_TRACE(belt ? "belt list" : "stone list");
    auto held = drainPool();
    PathItemPool::PathItemList gone;
    gone.push_back(PathItemPool::getItem(3, 4, true, true));
    gone.push_back(PathItemPool::getItem(5, 6, true, false));
    gone.push_back(nullptr);
    gone[0]->x = 2.5f;
    gone[0]->teleport = true;
    PathItem* sole = gone[0].get();
    // This copy raises the second point's count to 2 while the first stays at 1; the raw pointer
    // above adds nothing. Of the three entries only the first may be pooled, since the last is
    // null.
    const PathItemPool::PathItemPtr viewed = gone[1];
    if (belt)
      PathItemPool::keepBeltList(gone);
    else
      PathItemPool::keepList(gone);
    EXPECT_TRUE(gone.empty());
    ASSERT_EQ(PathItemPool::size(), 1u);
    EXPECT_EQ(viewed.use_count(), 1);
    // The view's point keeps its data: cleaning it while it is still held would change what the
    // view reads.
    EXPECT_EQ(viewed->posX, 5);
    auto again = PathItemPool::getItem(0, 0, false, false);
    EXPECT_EQ(again.get(), sole);
    EXPECT_EQ(again.use_count(), 1);
    EXPECT_FLOAT_EQ(again->x, 0.0f);
    EXPECT_FALSE(again->teleport);
  }
}

// Points no view reads: an empty path gets one empty point, a path with a
// point gets none, the pool keeps its items, and the scope gives back the
// mode it found.
TEST(PathItemPool, UnreadPointsTakeNoItemAndReleaseToNothing) {
  auto held = drainPool();
  // The drained pool has to make this item, and releasing it leaves exactly one there, so any item
  // taken by an unread append would show in the size.
  PathItemPool::releaseItem(PathItemPool::getItem(0, 0, true, false));
  PathItemPool::PathItemList unread;
  PathItemPool::PathItemList path;
  {
    const PathItemPool::UnreadPoints outer(true);
    PathItemPool::append(unread, 0, 0, false, false);
    PathItemPool::append(unread, 0, 1, true, false);
    {
      // The nested scope switches reading back on, so this append takes the one pooled item. When
      // it closes, the outer mode returns and the next append to the same path adds nothing.
      const PathItemPool::UnreadPoints inner(false);
      PathItemPool::append(path, 1, 1, true, false);
    }
    PathItemPool::append(path, 2, 2, true, false);
  }
  ASSERT_EQ(unread.size(), 1u);
  EXPECT_FALSE(unread[0]);
  ASSERT_EQ(path.size(), 1u);
  EXPECT_TRUE(path[0]);
  EXPECT_EQ(PathItemPool::size(), 0u);
  // With both scopes closed appends are normal again; the pool is empty, so this point is newly
  // made. Releasing the path therefore pools two items, and the unread list's null point adds
  // none.
  PathItemPool::append(path, 4, 4, true, false);
  ASSERT_EQ(path.size(), 2u);
  EXPECT_EQ(path[1]->posX, 4);

  PathItemPool::releasePath(path);
  EXPECT_TRUE(path.empty());
  EXPECT_EQ(PathItemPool::size(), 2u);
  PathItemPool::releasePath(unread);
  EXPECT_TRUE(unread.empty());
  EXPECT_EQ(PathItemPool::size(), 2u);
}

TEST(ArrayGameCellPool, ReleasedArrayComesBackEmpty) {
  // This pool is a local object with its own contents, so nothing has to be drained first.
  ArrayGameCellPool pool;
  GameCell cell(0, 0);
  auto array = pool.getItem();
  ASSERT_TRUE(array);
  array->push_back(&cell);
  array->push_back(&cell);
  auto* raw = array.get();
  pool.releaseItem(std::move(array));
  // A null release is ignored: the size stays 1 and the next item taken is the real array.
  pool.releaseItem(nullptr);
  EXPECT_EQ(pool.size(), 1u);
  auto again = pool.getItem();
  EXPECT_EQ(again.get(), raw);
  EXPECT_TRUE(again->empty());
}

TEST(StoneTrajectory, KeepsItsStoneWithAnEmptyPath) {
  auto stone = std::make_shared<GameStone>(StoneType::RED, 1, 1);
  StoneTrajectory trajectory(stone);
  EXPECT_EQ(trajectory.stone(), stone);
  EXPECT_TRUE(trajectory.trajectory().empty());
  // The same name reads the flag without an argument and sets it with one; it starts out false.
  EXPECT_FALSE(trajectory.newStone());
  trajectory.newStone(true);
  EXPECT_TRUE(trajectory.newStone());
}

}  // namespace
