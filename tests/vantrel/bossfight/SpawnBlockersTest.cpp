/*
 * Plays moves on a 4x4 board against a boss that throws blockers, and reads the outcome from the
 * stones and from the hero states the fixture records. The first tests follow the rhythm of
 * announcing, throwing and aborting as a short text trace; later ones cover which stones a throw
 * picks and the table of blocker kinds. Each fight gets its own fixture, so the spawner's period
 * starts afresh.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "vantrel/bossfight/BossFightFixture.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/bossFight/BossBlockerData.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace bossfighttest {
namespace {

using core::controllers::bossFight::BossBlockerConfig;

const std::initializer_list<std::string> BOARD = {"RGBY", "GBYR", "BYRG", "YRGB"};

// The goal's count serves as the boss's health, so with the default of 100 one point of damage is
// one percent.
std::string boss(const std::string& settings, int health = 100) {
  return R"({"type":"boss_fight","count":)" + std::to_string(health) + R"(,"bossSettings":)" + settings + "}";
}

// The test is a plain function pointer, so the lambdas passed here cannot capture anything. Empty
// cells are skipped.
int countStones(Fight& f, bool (*test)(const GameStone&)) {
  int n = 0;
  for (int x = 0; x < f.level.field->width(); ++x)
    for (int y = 0; y < f.level.field->height(); ++y)
      if (const auto& s = f.level.at(x, y); s && test(*s)) ++n;
  return n;
}
// A stone under several layers of net still counts once.
int nets(Fight& f) {
  return countStones(f, [](const GameStone& s) { return s.netLevel > 0; });
}

// After each move: "a" announced, "x" aborted, the digit the nets on the board.
std::string play(Fight& f, int moves, int bossHitBeforeMove = 0, int boosterBeforeMove = 0) {
  std::string trace;
  for (int move = 1; move <= moves; ++move) {
    // The fixture keeps collecting hero states, so without clearing them a move would repeat the
    // letters of earlier ones.
    f.heroes.clear();
    // Moves count from 1, so the default 0 means no hit and no booster. The hit is written
    // straight to the counter, and the spawner finds it there during this move.
    if (move == bossHitBeforeMove) f.counter().addCounterValue("boss_fight", 5);
    if (move == boosterBeforeMove) {
      vantrel::graphics::M3GameEvent booster(vantrel::graphics::M3GameEvent::APPLY_BOOSTER);
      f.level.factory->ed->dispatchEvent(booster);
    }
    f.playerMove();
    for (const hero::state::StateDescription* hero : f.heroes) {
      if (hero == hero::HeroState::PREPARE_SPAWN_BLOCKER) trace += 'a';
      if (hero == hero::HeroState::ABORT_SPAWN_BLOCKER) trace += 'x';
    }
    // The digit is the total on the board, not what this move threw, so it stays the same between
    // throws.
    trace += std::to_string(nets(f)) + ' ';
  }
  return trace;
}

// With moveSpawn 3 and countSpawn 2, move 2 announces, move 3 throws two nets, move 5 announces
// again and move 6 brings the total to four. An abort in move 3 restarts the count, so the next
// announcement comes in move 5 and the throw in move 6.
TEST(SpawnBlockers, AnnouncesAMoveAheadThrowsEveryPeriodAndCancelsOnDamageOrAfterABooster) {
  const std::string settings = R"({"idSpawn":1,"countSpawn":2,"moveSpawn":3})";
  struct Case {
    int hitBefore;
    int boosterBefore;
    const char* trace;
  } cases[] = {
      {0, 0, "0 a0 2 2 a2 4 4 a4 "},
      // 5 % of the boss's health dealt in move 3: no throw, the period starts again.
      {3, 0, "0 a0 x0 0 a0 2 2 a2 "},
      // The move after a booster does not count: the throw comes one move later.
      {0, 3, "0 a0 0 2 2 a2 4 4 "},
  };
  for (const Case& c : cases) {
    Fight f(BOARD, {boss(settings)});
    ASSERT_TRUE(f.spawner().canExecute());
    EXPECT_EQ(play(f, 8, c.hitBefore, c.boosterBefore), c.trace)
        << "hit " << c.hitBefore << " booster " << c.boosterBefore;
  }
}

// Kind 0 has a row but no params, kind 9 has no row, and the last settings name neither a kind nor
// a period. A moveSpawn of 1 leaves no waiting time that could hide a throw within the three
// moves.
TEST(SpawnBlockers, KindsWithoutSettingsOrRowNeverThrow) {
  for (const char* settings : {R"({"idSpawn":0,"countSpawn":2,"moveSpawn":1})",
                               R"({"idSpawn":9,"countSpawn":2,"moveSpawn":1})", R"({"countSpawn":2})"}) {
    Fight f(BOARD, {boss(settings)});
    EXPECT_FALSE(f.spawner().canExecute()) << settings;
    EXPECT_EQ(play(f, 3), "0 0 0 ") << settings;
  }
}

// With zero health the share of damage is reported as 0 instead of being divided by zero, even
// after 50 points of damage.
TEST(SpawnBlockers, ABossWithoutHealthHasTakenNoShareOfItAndAWonLevelAbortsTheThrow) {
  Fight f(BOARD, {boss(R"({"idSpawn":1,"countSpawn":1,"moveSpawn":2})", 0)});
  f.counter().addCounterValue("boss_fight", 50);
  EXPECT_EQ(f.spawner().damagePercent(), 0);
  // A boss without health is beaten: the level is won and nothing is thrown.
  EXPECT_EQ(play(f, 2), "x0 x0 ");
  // Three nets for one plain stone and fifteen bonus stones: the plain one must be among them,
  // while the other two may land anywhere, so only the total and the cell at 0,0 are checked.
  EXPECT_EQ(f.counter().getValue("boss_spawn_count"), 0);
}

TEST(SpawnBlockers, PlainStonesGoFirstThenBonusStonesAndGoalStonesAreSkippedWhereTheKindSaysSo) {
  {
    Fight f(BOARD, {boss(R"({"idSpawn":1,"countSpawn":3,"moveSpawn":1})")});
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 4; ++y)
        if (!(x == 0 && y == 0)) f.level.at(x, y)->effect(StoneEffect::VERTICAL);
    f.playerMove();
    EXPECT_EQ(nets(f), 3);
    EXPECT_GT(f.level.at(0, 0)->netLevel, 0);  // the one plain stone is always taken
  }
  {
    // An empty net never lands on a stone the active red task still needs.
    Fight f(BOARD, {boss(R"({"idSpawn":38,"countSpawn":16,"moveSpawn":1})"),
                    R"({"type":"stone","stone":"red","count":10,"damage":5,"queue":1})"});
    // The reds are noted before the move, since a thrown empty net changes the type of the stone
    // it takes. Asking for 16 covers the whole board, so only the goal rule can spare a stone:
    // four reds leave 12 nets.
    std::vector<GameStone*> reds;
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 4; ++y)
        if (f.level.at(x, y)->stoneType() == StoneType::RED) reds.push_back(f.level.at(x, y).get());
    f.playerMove();
    EXPECT_EQ(countStones(f, [](const GameStone& s) { return s.stoneType() == StoneType::EMPTY_NET; }),
              16 - static_cast<int>(reds.size()));
    for (GameStone* red : reds) EXPECT_EQ(red->stoneType(), StoneType::RED);
  }
}

// The order is part of the check and is not numeric: 38 and 39 follow 2, and 37 follows 14. A
// row's position therefore says nothing about its id, and lookups go through findDataById, which
// gives null for the unused ids 8 to 13.
TEST(SpawnBlockers, TheTableHoldsThirtyFourKindsInTheEditorsOrder) {
  const auto& rows = BossBlockerConfig::BLOCKERS();
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row->id);
  EXPECT_EQ(ids, (std::vector<int>{0,  1,  2,  38, 39, 3,  4,  5,  6,  7,  14, 37, 15, 16, 17, 18, 19,
                                   20, 21, 26, 22, 23, 36, 24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 35}));
  for (int missing = 8; missing <= 13; ++missing) EXPECT_EQ(BossBlockerConfig::findDataById(missing), nullptr);
  struct Row {
    int id;
    const char* label;
    const char* typeFill;
    std::size_t selectors;  // 0: the default
    bool skipGoal, poster, mechanics, water, ink;
  } table[] = {
      {0, "Нет", "", 0, false, false, false, false, false},
      {2, "Сетка 2", "destroyNet", 1, false, false, false, false, false},
      {39, "Сетка без K 2", "destroyNet", 1, true, false, false, false, false},
      {7, "Доска 5", "plate", 0, false, false, false, false, false},
      {21, "Вода1", "water", 1, false, false, false, true, false},
      {36, "Лед 3", "ice", 6, false, true, false, false, false},
      {25, "Песок 2", "destroySand", 1, false, false, true, false, false},
      {29, "Чернильница 3", "inkwell", 1, false, false, false, false, false},
      {30, "Чернила", "ink_element", 1, false, false, false, false, true},
      {32, "Эл-т в чернилах2", "ink_element", 1, false, false, false, false, true},
      {35, "Цветы 3", "flower_levels", 1, false, false, true, false, false},
  };
  for (const Row& r : table) {
    const auto data = BossBlockerConfig::findDataById(r.id);
    ASSERT_TRUE(data) << r.id;
    EXPECT_EQ(data->label, r.label) << r.id;
    EXPECT_EQ(data->typeFill, r.typeFill) << r.id;
    // A row without a selector list counts as 0 here, so the spawner's default choice applies to
    // it.
    EXPECT_EQ(data->selectors ? data->selectors->size() : 0u, r.selectors) << r.id;
    EXPECT_EQ(data->skipGoal, r.skipGoal) << r.id;
    EXPECT_EQ(data->updatePoster, r.poster) << r.id;
    EXPECT_EQ(data->updateMechanics, r.mechanics) << r.id;
    EXPECT_EQ(data->updateWater, r.water) << r.id;
    EXPECT_EQ(data->updateInkElement, r.ink) << r.id;
    // Among these rows only kind 0 lacks params, which is what keeps it from being thrown.
    EXPECT_EQ(data->params == nullptr, r.id == 0) << r.id;
  }
  // The flag tells an effect set to null apart from one that was never set; getEffect alone
  // returning null would not show which it is.
  const auto plate = BossBlockerConfig::findDataById(3)->params;
  EXPECT_TRUE(plate->isSet_effect());
  EXPECT_EQ(plate->getEffect(), nullptr);  // an empty effect, not NONE
  EXPECT_EQ(BossBlockerConfig::findDataById(34)->params->getEffect(), StoneEffect::FLOWER_2);
}

}  // namespace
}  // namespace bossfighttest
