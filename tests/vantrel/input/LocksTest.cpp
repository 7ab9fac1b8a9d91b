/*
 * Holds and releases input locks on a level's interaction controller, then checks what the board
 * sends and whether its field is active. The touch fixture has already released the starting lock
 * and cleared its record, so event counts begin at zero there. The last test builds the plain
 * level instead, to see the state before that release.
 */
#include <gtest/gtest.h>

#include "vantrel/input/TouchFixture.h"

namespace inputtest {
namespace {

TEST(InteractionLocks, EveryKeyHoldsTheBoardStillUntilTheCycleEndReleasesAll) {
  for (const char* key : {"DEFAULT", "BOOSTER", "CAMERA", "CONVEYOR", "PLATFORM", "SWAPLOCK", "SWIPE", "SWAP",
                          "SHUFFLE", "SPAWN_INK"}) {
    // A new board for each key, so the final count of one covers the locked gestures too: a
    // 30-unit drag and taps on two neighbours, either of which sends a drag event once unlocked.
    TouchBoard board({"RGBY", "GBYR", "RGBY", "GBYR"});
    board.level.input()->lock(key);
    board.drag(1, 1, 30, 0);
    board.tap(1, 1);
    board.tap(2, 1);
    EXPECT_EQ(board.count("dragEvent"), 0) << key;
    board.level.input()->unlock(vantrel::graphics::InteractionController::FORCE_ALL);
    board.drag(1, 1, 30, 0);
    EXPECT_EQ(board.count("dragEvent"), 1) << key;
  }
}

TEST(InteractionLocks, TheBoardIsLockedWhileAnyKeyIsHeld) {
  TouchBoard board({"RGB", "GBR", "BRG"});
  vantrel::graphics::InteractionController& locks = *board.level.input();
  EXPECT_FALSE(locks.isLocked());
  locks.lock("CAMERA");
  locks.unlock("DEFAULT");
  EXPECT_TRUE(locks.isLocked()) << "the camera still holds it";
  EXPECT_FALSE(board.level.field->active);
  locks.unlock("FORCE_ALL");
  EXPECT_FALSE(locks.isLocked());
  EXPECT_TRUE(board.level.field->active);
  // Releasing DEFAULT, which was not held, sent nothing: the two events are the first hold and the
  // release of all.
  EXPECT_EQ(board.types(), (std::vector<std::string>{"deactivateInteraction", "activateInteraction"}));
  locks.lock("FORCE_ALL");
  EXPECT_TRUE(locks.isLocked("DEFAULT")) << "a lock with the release-all key takes the default one";
  EXPECT_FALSE(locks.isLocked("FORCE_ALL"));
  locks.unlock("DEFAULT");
  EXPECT_FALSE(locks.isLocked());
  EXPECT_EQ(board.count("activateInteraction"), 2);
}

TEST(InteractionLocks, ALevelStartsLockedWithNoKeyHeld) {
  actionstest::Level level({"RGB", "GBR", "BRG"});
  vantrel::graphics::InteractionController& locks = *level.input();
  EXPECT_TRUE(locks.isLocked());
  for (const char* key : {"DEFAULT", "CAMERA", "SWAP"}) EXPECT_FALSE(locks.isLocked(key)) << key;
  locks.unlock("SWAP");
  EXPECT_FALSE(locks.isLocked()) << "the first release of any key unlocks it";
}

}  // namespace
}  // namespace inputtest
