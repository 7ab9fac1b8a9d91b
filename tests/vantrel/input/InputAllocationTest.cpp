// A board's input locks and its events sent under one name are made again
// with every board: the next board's take the last ones' room, so its first
// move makes none of them. Counts every operator new of this test binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "support/CountingAllocator.h"
#include "vantrel/actions/ActionsFixture.h"
#include "vantrel/game/timeline/actions/view/InputLockKeys.h"
#include "vantrel/graphics/InteractionController.h"
#include "vantrel/graphics/KeptGameEvent.h"
#include "vantrel/graphics/M3GameEvent.h"

using testsupport::allocations;
using vantrel::graphics::InteractionController;
using vantrel::graphics::KeptGameEvent;
using vantrel::graphics::M3GameEvent;

namespace inputtest {
namespace {

// Keys as a board names them, one too long for a string's own room.
const std::vector<std::string>& keys() {
  static const std::vector<std::string> names{"DEFAULT", "SWAP", "CONVEYOR", "SPAWN_INK_AFTER_THE_SPLASH"};
  return names;
}

// A move's locks: every key held, then let go one by one; one held again,
// then all let go at once.
void playLocks(InteractionController& locks) {
  for (const auto& key : keys()) locks.lock(key);
  for (const auto& key : keys()) locks.unlock(key);
  locks.lock(keys()[3]);
  locks.unlock(InteractionController::FORCE_ALL);
}

TEST(InputAllocation, TheNextBoardsLocksTakeTheLastOnesRoomAndStartWithNoKeyHeld) {
  {
    InteractionController first;
    playLocks(first);
    // Gone with a key still held.
    first.lock(keys()[3]);
  }
  const long before = allocations.load();
  {
    InteractionController next;
    bool anyHeld = false;
    for (const auto& key : keys()) anyHeld = anyHeld || next.isLocked(key);
    EXPECT_FALSE(anyHeld);
    next.lock(keys()[3]);
    EXPECT_TRUE(next.isLocked());
    playLocks(next);
    EXPECT_FALSE(next.isLocked(keys()[3]));
    EXPECT_FALSE(next.isLocked());
  }
  EXPECT_EQ(allocations.load() - before, 0);
}

TEST(InputAllocation, AnEventKeptUnderANameIsTakenByItsNextHolderAsNew) {
  struct Heard {
    bool payload;
    bool cancelled;
  };
  std::vector<Heard> heard;
  heard.reserve(8);
  const foundation::events::EventListener note = foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
    auto& event = static_cast<M3GameEvent&>(e);
    heard.push_back({!event.data().isNone(), e.cancelFlag});
    // Left cancelled: the next holder must not send it so.
    e.cancelFlag = e.cancelNowFlag = true;
  });
  foundation::events::EventDispatcher ed;
  ed.addEventListener(M3GameEvent::DESTROYED_TRIGER_STONE, note);
  {
    KeptGameEvent first(M3GameEvent::DESTROYED_TRIGER_STONE);
    first.dispatch(ed, foundation::Value(3.0));
    first.dispatch(ed);
  }
  const long before = allocations.load();
  {
    KeptGameEvent next(M3GameEvent::DESTROYED_TRIGER_STONE);
    next.dispatch(ed);
  }
  EXPECT_EQ(allocations.load() - before, 0);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_TRUE(heard[0].payload);
  EXPECT_FALSE(heard[2].payload);
  EXPECT_FALSE(heard[2].cancelled);
  ed.removeEventListener(M3GameEvent::DESTROYED_TRIGER_STONE, note);
}

// A process's first board: its set-up names every lock key and takes the
// lock events, so the first move that locks and unlocks any of them (each
// key a string of its action's own) makes nothing.
TEST(InputAllocation, TheFirstBoardsFirstLocksOfEveryKeyAllocateNothing) {
  actionstest::Level level({"RGB", "GBR", "BRG"});
  InteractionController& locks = *level.input();
  using Keys = vantrel::game::timeline::actions::view::InputLockKeys;
  const std::vector<std::string> names{Keys::BOOSTER,  Keys::BOSS_AI, Keys::CAMERA, Keys::CONVEYOR,
                                       Keys::PLATFORM, Keys::SHUFFLE, Keys::SPAWN_INK, Keys::SWAP,
                                       Keys::SWAPLOCK, Keys::SWIPE,   Keys::DEFAULT};
  const long before = allocations.load();
  for (const auto& key : names) locks.lock(key);
  const bool held = locks.isLocked();
  for (const auto& key : names) locks.unlock(key);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_TRUE(held);
  EXPECT_FALSE(locks.isLocked());
}

}  // namespace
}  // namespace inputtest
