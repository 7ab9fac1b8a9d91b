// The spreading blockers' levels of location 7 (ink, inkwells, sand, water)
// played by the seeded player: two plays of one seed and the replay reach the
// same board at every cascade end, and each level's mechanic really acted.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "pollek/support/Replays.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneType.h"

namespace playtest {
namespace {

// The spreading blockers on the board before each move; the start's and the
// most seen during the game.
struct Tally {
  int inkCells = 0;
  int inkElements = 0;
  int sand = 0;
  int water = 0;
  int deepWater = 0;
};

struct Watch {
  Tally start;
  Tally most;

  void look(PlayedLevel& played, int move) {
    GameField& field = *played.field;
    Tally now;
    for (int y = 0; y < field.height(); ++y) {
      for (int x = 0; x < field.width(); ++x) {
        GameCell* cell = field.getCell(x, y);
        if (!cell || cell->isNull) continue;
        now.inkCells += cell->hasInk() ? 1 : 0;
        const GameStonePtr& stone = field.getStone(x, y);
        if (!stone) continue;
        now.inkElements += stone->inkElementLevel;
        now.sand += stone->isSand() ? 1 : 0;
        if (stone->stoneType() == StoneType::WATER) {
          ++now.water;
          now.deepWater += stone->getLevel() > 1 ? 1 : 0;
        }
      }
    }
    // The counters the goals read agree with the board.
    EXPECT_EQ(played.counter->getValue("destroySand"), now.sand) << "move " << move;
    EXPECT_EQ(played.counter->getValue("water"), now.water) << "move " << move;
    if (move == 0) start = now;
    most.inkCells = std::max(most.inkCells, now.inkCells);
    most.inkElements = std::max(most.inkElements, now.inkElements);
    most.sand = std::max(most.sand, now.sand);
    most.water = std::max(most.water, now.water);
    most.deepWater = std::max(most.deepWater, now.deepWater);
  }
};

TEST(SpreadingPlay, LocationSevenPlaysTwiceAndReplaysAlikeAndEachMechanicActs) {
  struct Case {
    int level;
    int seed;
    std::function<void(const Watch&)> acted;
  } cases[] = {
      {45, 7, [](const Watch& w) { EXPECT_GT(w.most.inkElements, w.start.inkElements) << "ink soaked in"; }},
      {46, 1, [](const Watch& w) { EXPECT_GT(w.most.inkElements, w.start.inkElements) << "ink soaked in"; }},
      {47, 7, [](const Watch& w) { EXPECT_GT(w.most.inkCells, w.start.inkCells) << "an inkwell splashed"; }},
      {48, 7, [](const Watch& w) { EXPECT_GT(w.most.inkCells, w.start.inkCells) << "an inkwell splashed"; }},
      {49, 7, [](const Watch& w) { EXPECT_GT(w.most.sand, w.start.sand) << "sand spread"; }},
      {50, 7, [](const Watch& w) { EXPECT_GT(w.most.sand, w.start.sand) << "sand spread"; }},
      {51, 1, [](const Watch& w) { EXPECT_GT(w.most.water, w.start.water) << "water spread"; }},
      {52, 7, [](const Watch& w) { EXPECT_GT(w.most.deepWater, w.start.deepWater) << "water thickened"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    auto level = demoLevel(c.level);
    ASSERT_TRUE(level);
    Watch watch;
    const Game first = playTwiceAndReplay(*level, c.level, c.seed, 10,
                                          [&](PlayedLevel& played, int move) { watch.look(played, move); });
    ASSERT_GE(first.moves, 3);
    c.acted(watch);
  }
}

}  // namespace
}  // namespace playtest
