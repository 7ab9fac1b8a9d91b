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
    int unseen = 0;
    auto watch = [&] {
      for (int n = 0; n < 20000 && played.busy(); ++n) {
        const std::uint64_t changes = played.timeline->modelChanges();
        const std::uint64_t board = played.hash();
        played.step();
        if (played.timeline->destroyed()) return;
        if (played.hash() != board && played.timeline->modelChanges() == changes) ++unseen;
      }
    };
    watch();
    for (int move = 0; move < 12 && played.status() == 0 && !played.timeline->destroyed(); ++move) {
      if (!played.playRandomMove(choice)) break;
      watch();
    }
    EXPECT_EQ(unseen, 0) << "level " << number;
  }
}

}  // namespace
}  // namespace playtest
