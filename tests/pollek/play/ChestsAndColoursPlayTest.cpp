// The demo levels of chests and cell colours played headless: the same
// seed and moves give the same board after every cascade, the replay too,
// and the mechanics really act (chests open and drop, cells get painted).
#include <gtest/gtest.h>

#include <string>

#include "foundation/MemoryLog.h"
#include "pollek/support/Replays.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/LevelCounter.h"

namespace playtest {
namespace {

int loggedSince(std::size_t from, const std::string& text) {
  const auto& lines = foundation::MemoryLog::instance().lines();
  int n = 0;
  for (std::size_t i = from; i < lines.size(); ++i) n += lines[i].find(text) != std::string::npos;
  return n;
}

TEST(ChestsAndColours, TwoPlaysAndTheReplayGiveTheSameBoards) {
  for (int number = 13; number <= 20; ++number) {
    SCOPED_TRACE("level " + std::to_string(number));
    auto level = demoLevel(number);
    const Game first = play(*level, number, 1000 + number, 8);
    const Game second = play(*level, number, 1000 + number, 8);
    ASSERT_GE(first.moves, 1);
    EXPECT_EQ(second.hashes, first.hashes);
    EXPECT_EQ(second.scores, first.scores);
    const Game again = replay(*level, number, first.text);
    EXPECT_EQ(again.hashes, first.hashes);
    EXPECT_EQ(again.status, first.status);
  }
}

TEST(ChestsAndColours, ChestsOpenAndDropOnEveryChestLevel) {
  for (int number : {13, 14, 15, 16, 17, 19, 20}) {
    SCOPED_TRACE("level " + std::to_string(number));
    auto level = demoLevel(number);
    const std::size_t mark = foundation::MemoryLog::instance().lines().size();
    const Game game = play(*level, number, 700 + number, 20);
    EXPECT_GE(loggedSince(mark, "Succes TryExplodeChestAction"), 1);
  }
}

TEST(ChestsAndColours, ExplosionsPaintCellsOnTheColourLevels) {
  for (int number : {17, 18, 19, 20}) {
    SCOPED_TRACE("level " + std::to_string(number));
    auto level = demoLevel(number);
    PlayedLevel played(*level, number, 800 + number);
    generators::RandomGenerator choice;
    choice.initSeed(number);
    played.settle();
    const int before = played.counter->getValue(CellColor::LIGHT->nameColor());
    for (int n = 0; n < 6 && played.status() == 0; ++n) {
      if (!played.playRandomMove(choice)) break;
      played.settle();
    }
    EXPECT_GT(played.counter->getValue(CellColor::LIGHT->nameColor()), before);
  }
}

}  // namespace
}  // namespace playtest
