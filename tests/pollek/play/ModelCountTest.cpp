// Kept answers (the shuffle's moves, the fall step's walks, the board copy's
// alignment) trust the timeline's model count: whatever changes the board
// must move it.
#include <gtest/gtest.h>

#include "pollek/support/PlayedLevel.h"

namespace playtest {
namespace {

TEST(ModelCount, EveryFrameThatChangesTheBoardMovesIt) {
  for (int number : demoLevelNumbers()) {
    PlayedLevel played(*demoLevel(number), number, 3);
    generators::RandomGenerator choice;
    choice.initSeed(number);
    int unseen = played.stepCountingUnseenChanges();
    for (int move = 0; move < 12 && played.status() == 0 && !played.timeline->destroyed(); ++move) {
      if (!played.playRandomMove(choice)) break;
      unseen += played.stepCountingUnseenChanges();
    }
    EXPECT_EQ(unseen, 0) << "level " << number;
  }
}

}  // namespace
}  // namespace playtest
