// The mechanics levels of location 4 played by the seeded player: two plays
// of one seed and the replay reach the same board at every cascade end, and
// each level's mechanic really acted in play.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pollek/support/Replays.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/GhostController.h"

namespace playtest {
namespace {

// What the seeded player's run left behind, read from the board's stones
// and the level's counters before every move and at the end.
struct Watch {
  std::vector<GameStonePtr> ghosts;
  std::vector<GameStonePtr> bonuses;
  int petals = 0;
  int puddles = 0;
  int ghostSettingAtStart = -1;
  int ghostPeriodAtStart = -1;

  void look(PlayedLevel& played, int move) {
    GameField& field = *played.field;
    if (move == 0) {
      auto ghostController = played.injector->getInstance<controllers::GhostController>();
      ghostSettingAtStart = ghostController->settingOnFieldCount();
      ghostPeriodAtStart = ghostController->settingPeriod();
    }
    puddles = 0;
    for (int y = 0; y < field.height(); ++y) {
      for (int x = 0; x < field.width(); ++x) {
        GameCell* cell = field.getCell(x, y);
        if (!cell || cell->isNull) continue;
        puddles += cell->puddleLevel > 0 ? 1 : 0;
        const GameStonePtr& stone = field.getStone(x, y);
        if (!stone) continue;
        if (stone->stoneType() == StoneType::GHOST) ghosts.push_back(stone);
        if (StoneEffect::isBonus(stone->effect())) bonuses.push_back(stone);
      }
    }
    petals = played.counter->getValue(LevelCounter::FLOWER_DECREMENT);
  }
  // A ghost that was hidden to move elsewhere is no ghost any more; a
  // destroyed one stays a ghost of level 0.
  bool ghostsRelocated() const {
    for (const auto& ghost : ghosts)
      if (ghost->stoneType() != StoneType::GHOST) return true;
    return false;
  }
  bool hornSwallowed() const {
    for (const auto& stone : bonuses)
      if (stone->silentExplode) return true;
    return false;
  }
};

TEST(MechanicsPlay, LocationFourPlaysTwiceAndReplaysAlikeAndEachMechanicActs) {
  struct Case {
    int level;
    int seed;
    int moves;
    std::function<void(const Watch&)> acted;
  } cases[] = {
      {21, 7, 10, [](const Watch& w) { EXPECT_GT(w.petals, 0) << "a flower lost petals"; }},
      {22, 7, 10, [](const Watch& w) { EXPECT_GT(w.petals, 0) << "a flower lost petals"; }},
      {23, 7, 10, [](const Watch& w) { EXPECT_TRUE(w.ghostsRelocated()) << "ghosts moved after their period"; }},
      {24, 7, 10, [](const Watch& w) { EXPECT_TRUE(w.ghostsRelocated()) << "ghosts moved after their period"; }},
      {25, 7, 8,
       [](const Watch& w) {
         // The level says one ghost every four moves; the first camera two, every move.
         EXPECT_EQ(w.ghostSettingAtStart, 2);
         EXPECT_EQ(w.ghostPeriodAtStart, 1);
         EXPECT_TRUE(w.ghostsRelocated()) << "ghosts moved after the camera's period";
       }},
      {26, 7, 10, [](const Watch& w) { EXPECT_GT(w.puddles, 0) << "glass left puddles"; }},
      {27, 7, 10, [](const Watch& w) { EXPECT_TRUE(w.hornSwallowed()) << "a horn swallowed a bonus"; }},
      {28, 7, 10,
       [](const Watch& w) {
         EXPECT_TRUE(w.hornSwallowed()) << "a horn swallowed a bonus";
         EXPECT_TRUE(w.ghostsRelocated()) << "ghosts moved after their period";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    auto level = demoLevel(c.level);
    ASSERT_TRUE(level);
    Watch watch;
    const Game first = playTwiceAndReplay(*level, c.level, c.seed, c.moves,
                                          [&](PlayedLevel& played, int move) { watch.look(played, move); });
    ASSERT_GE(first.moves, 3);
    c.acted(watch);
  }
}

}  // namespace
}  // namespace playtest
