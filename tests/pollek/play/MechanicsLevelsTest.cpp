// The mechanics' demo levels in the production wiring: each is played a few
// moves by the seeded player, then its mechanic is driven until it has acted.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pollek/support/PlayedLevel.h"
#include "pollek/support/Replays.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/stones/MotionStoneInfo.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"

namespace playtest {
namespace {

using core::controllers::motion::MotionController;

// Loads a demo level, builds it on a fixed seed and plays up to three random moves chosen from a
// seed equal to the level number, so a test meets the same board on each run. Tests then drive the
// mechanic with hit(), which plays its explosion out before returning, and read the result
// straight from the field, the controllers or the counters.
struct Mechanic {
  explicit Mechanic(int number) : level(demoLevel(number)), played(*level, number, 4242) {
    played.settle();
    generators::RandomGenerator choice;
    choice.initSeed(number);
    // A finished level or a board without a move ends the loop early, so tests cannot count on all
    // three moves having been played.
    for (int n = 0; n < 3 && played.status() == 0; ++n) {
      if (!played.playRandomMove(choice)) break;
      played.settle();
    }
  }
  // One hit on the stone at (x, y), as a bonus gives it, played out.
  void hit(int x, int y) {
    const GameStonePtr& stone = played.field->getStone(x, y);
    // An empty place is passed over quietly, which lets the loops below aim at cells whose stone
    // may be gone.
    if (!stone) return;
    auto explosion = played.factory->exploder->createExplosion(stone, nullptr);
    explosion->explodeIndestructable = true;
    played.timeline->addAction(played.factory->createExplodeAction(explosion), 0);
    played.settle();
  }
  int counter(const char* key) const { return played.counter->getValue(key); }

  // level must stay declared before played: members are built in this order, and played is built
  // from *level.
  std::shared_ptr<vantrel::DataSources> level;
  PlayedLevel played;
};

// Two motion stones with several start subtypes each: two plays of one seed
// agree at every cascade end.
TEST(MechanicsLevels, TwoPlaysOfOneSeedAgree) {
  auto level = demoLevel(32);
  const Game first = play(*level, 32, 77, 6);
  const Game second = play(*level, 32, 77, 6);
  // Two runs without moves would agree as well, so at least one move is required.
  ASSERT_GE(first.moves, 1);
  EXPECT_EQ(first.hashes, second.hashes);
  EXPECT_EQ(first.text, second.text);
}

TEST(MechanicsLevels, AMotionStoneReachesItsFinish) {
  Mechanic level(29);
  auto* motion = level.played.factory->motionController;
  ASSERT_EQ(motion->motions().size(), 1u);
  // The pointer is copied because the stone may leave motions() and the board on finishing, while
  // the stone and its info are still read afterwards.
  std::shared_ptr<GameStone> stone = motion->motions()[0];
  auto* info = MotionController::infoOf(stone.get());
  // The position is read again for each hit, as the stone travels between hits.
  for (int n = 0; n < 12 && !info->finished; ++n) level.hit(stone->posX(), stone->posY());
  EXPECT_TRUE(info->finished);
  EXPECT_NE(level.played.field->getStone(3, 3), stone);
}

TEST(MechanicsLevels, ARuneEscapes) {
  Mechanic level(33);
  int runes = 0;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 7; ++y)
      if (const GameStonePtr& stone = level.played.field->getStone(x, y); stone && stone->stoneType()->rune) ++runes;
  // No hit is made here: the moves played by the constructor alone must bring the runes on the
  // board below three.
  EXPECT_LT(runes, 3);
}

TEST(MechanicsLevels, AColumnFalls) {
  Mechanic level(34);
  auto column = level.played.field->getCell(3, 2)->columnData;
  ASSERT_TRUE(column);
  // The hits go round the column's cells: with four cells, n = 5 hits the cell at index 1. Twelve
  // hits at most keep a column that never falls from looping forever.
  for (int n = 0; n < 12 && !column->desroyed; ++n) {
    GameCell* cell = column->cellsArea[static_cast<std::size_t>(n) % column->cellsArea.size()];
    level.hit(cell->posX(), cell->posY());
  }
  EXPECT_TRUE(column->desroyed);
  EXPECT_GE(level.counter("column_destroy"), 1);
}

TEST(MechanicsLevels, APosterIsCleanedAndALimitedGoalRepaired) {
  {
    // The inner block takes this level down before level 36 is built.
    Mechanic level(35);
    auto posters = level.played.injector->getInstance<controllers::PosterController>();
    ASSERT_TRUE(posters);
    ASSERT_EQ(posters->allPosters().size(), 2u);
    const auto poster = posters->allPosters()[0];
    // The poster counter is looked at between rounds only, so a round once begun hits all counting
    // cells. The loop walks a copy of the cell list, which stays valid if a hit changes the
    // poster's own.
    for (int n = 0; n < 3 && level.counter("poster") == 0; ++n)
      for (const auto& [cell, counting] : std::vector<data::Poster::CellEntry>(poster->cells()))
        if (counting) level.hit(cell->posX(), cell->posY());
    // The refills may clean the other poster too.
    EXPECT_GE(level.counter("poster"), 1);
  }
  Mechanic limited(36);
  for (const auto& goal : limited.level->requirements())
    if (goal->getType() == "poster") {
      // The goal is read from the level data after the level was built and played, so it shows the
      // count as the game left it.
      EXPECT_EQ(goal->getCount(), 1);
    }
}

}  // namespace
}  // namespace playtest
