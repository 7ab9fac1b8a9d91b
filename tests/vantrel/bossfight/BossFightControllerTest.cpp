#include <gtest/gtest.h>

#include "vantrel/bossfight/BossFightFixture.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/graphics/FlyToPanelData.h"
#include "vantrel/game/hero/HeroState.h"

namespace bossfighttest {
namespace {

const std::initializer_list<std::string> BOARD = {"RGBY", "GBYR", "BYRG", "YRGB"};

std::string bossGoal(const std::string& settings, int health = 100) {
  return R"({"type":"boss_fight","count":)" + std::to_string(health) + R"(,"bossSettings":)" + settings + "}";
}
std::string task(const char* stone, int count, int damage, int queue) {
  return std::string(R"({"type":"stone","stone":")") + stone + R"(","count":)" + std::to_string(count) +
         R"(,"damage":)" + std::to_string(damage) + R"(,"queue":)" + std::to_string(queue) + "}";
}

TEST(BossFight, SimpleModeDamagesTheActiveTaskUntilItCompletesThenTheNextComesIn) {
  Fight f(BOARD, {bossGoal(R"({"maxActiveTacks":1})"), task("blue", 10, 5, 2), task("red", 10, 5, 1)});
  ASSERT_TRUE(f.boss().isBossLevel());
  EXPECT_EQ(f.countdowns(), "red=0 ");
  f.collect("blue", 4);  // not active: lost for the fight
  EXPECT_EQ(f.damage(), 0);
  f.collect("red", 12);  // only the 10 units the task needs count
  EXPECT_EQ(f.damage(), 50);
  EXPECT_EQ(f.boss().bossCounter()->getValue("red"), 10);
  f.pass();
  EXPECT_EQ(f.countdowns(), "blue=0 ");
  EXPECT_EQ(f.boss().bossCounter()->getValue("red"), 0);  // retired tasks leave nothing behind
  f.collect("blue", 2);
  EXPECT_EQ(f.damage(), 60);
  EXPECT_EQ(f.updates, 1);
  f.pass();
  EXPECT_EQ(f.updates, 2);  // also when nothing changed
}

TEST(BossFight, AnExplodedStoneFliesToTheTaskActiveAtItsHit) {
  Fight f(BOARD, {bossGoal(R"({"maxActiveTacks":1})"), task("blue", 10, 5, 2), task("red", 10, 5, 1)});
  const auto flight = [&f](std::string_view kind) { return flightOf(f, kind); };
  EXPECT_EQ(flight("blue"), "none") << "blue is not active yet";
  EXPECT_EQ(flight("red"), "red");
  f.collect("red", 10);
  f.pass();
  ASSERT_EQ(f.countdowns(), "blue=0 ");
  EXPECT_EQ(flight("blue"), "blue") << "the task that came in";
  EXPECT_EQ(flight("red"), "none") << "red has retired";
}

TEST(BossFight, CycleAndRandomModesHandTheDamageOnAfterTheCountdown) {
  Fight f(BOARD, {bossGoal(R"({"maxActiveTacks":2,"typeChangeRequirement":"cycle","movesToChangeRequirement":3})"),
                  task("red", 50, 1, 1), task("blue", 50, 1, 2)});
  EXPECT_EQ(f.countdowns(), "red=0 blue=3 ");
  f.collect("blue", 1);
  EXPECT_EQ(f.damage(), 0);
  f.collect("red", 1);
  EXPECT_EQ(f.damage(), 1);
  f.pass();
  f.pass();
  EXPECT_EQ(f.countdowns(), "red=0 blue=1 ");
  f.pass();
  EXPECT_EQ(f.countdowns(), "red=3 blue=0 ");
  f.collect("red", 1);
  f.collect("blue", 2);
  EXPECT_EQ(f.damage(), 3);
  for (int i = 0; i < 3; ++i) f.pass();
  EXPECT_EQ(f.countdowns(), "red=0 blue=3 ");

  // Random mode: one task is current, the other waits one step; which one
  // the level's generator decides.
  Fight r(BOARD, {bossGoal(R"({"maxActiveTacks":2,"typeChangeRequirement":"random","movesToChangeRequirement":2})"),
                  task("red", 50, 1, 1), task("blue", 50, 1, 2)});
  r.collect("green", 1);  // the first report starts the rotation on the seeded stream
  const std::string start = r.countdowns();
  EXPECT_TRUE(start == "red=0 blue=2 " || start == "red=2 blue=0 ") << start;
}

TEST(BossFight, StagesFollowTheDamageAndABigHitSendsBothChanges) {
  const auto STAGE_12 = hero::HeroState::CHANGE_STAGE_12;
  const auto STAGE_23 = hero::HeroState::CHANGE_STAGE_23;
  struct Case {
    std::vector<int> hits;
    std::vector<const hero::state::StateDescription*> heroes;
  } cases[] = {
      {{29}, {}},
      {{30}, {STAGE_12}},
      {{30, 29}, {STAGE_12}},
      {{30, 30}, {STAGE_12, STAGE_23}},
      {{70}, {STAGE_12, STAGE_23}},
  };
  for (const Case& c : cases) {
    Fight f(BOARD, {bossGoal("{}", 90), task("red", 100, 1, 1)});
    for (int hit : c.hits) f.collect("red", hit);
    EXPECT_EQ(f.heroes, c.heroes) << c.hits.size() << " hits, first " << c.hits[0];
    EXPECT_EQ(f.boss().bossStage(), 1 + static_cast<int>(c.heroes.size()));
  }
}

TEST(BossFight, EqualGoalsComeInOneAfterTheOtherAndGoalsWithoutDamageNever) {
  Fight f(BOARD, {bossGoal("{}"), task("red", 2, 5, 1), task("red", 3, 5, 2), task("blue", 5, 0, 3)});
  EXPECT_EQ(f.countdowns(), "red=0 ");
  f.collect("red", 2);
  EXPECT_EQ(f.damage(), 10);
  f.pass();
  ASSERT_EQ(f.boss().active().size(), 1u);
  EXPECT_EQ(f.boss().active()[0]->getCount(), 3);  // the second, starting from 0
  f.collect("red", 5);
  EXPECT_EQ(f.damage(), 25);
}

TEST(BossFight, LevelsWithoutABossOrWithoutSettingsStayInert) {
  for (const char* boss : {R"({"type":"moves","count":20})", R"({"type":"boss_fight","count":50})"}) {
    Fight f(BOARD, {boss, task("red", 10, 5, 1)});
    EXPECT_FALSE(f.boss().isBossLevel()) << boss;
    EXPECT_FALSE(f.boss().canExecute());
    EXPECT_TRUE(f.boss().active().empty());
    f.collect("red", 5);
    EXPECT_EQ(f.damage(), 0);
    f.pass();
    EXPECT_EQ(f.updates, 0);
  }
  Fight none(BOARD, {bossGoal(R"({"maxActiveTacks":0})"), task("red", 10, 5, 1)});
  none.collect("red", 3);
  EXPECT_EQ(none.damage(), 0);
}

TEST(BossFight, SpreadingBlockersDealDamageUpToTheTaskAndFollowTheBoard) {
  Fight f(BOARD, {bossGoal("{}"), R"({"type":"water","count":4,"damage":10,"queue":1})"});
  f.collect("water_destroy", 3);
  EXPECT_EQ(f.damage(), 30);
  EXPECT_EQ(f.boss().bossCounter()->getValue("water_destroy"), 3);
  f.collect("water_destroy", -2);  // the water shrank: the boss counter follows, no damage back
  EXPECT_EQ(f.boss().bossCounter()->getValue("water_destroy"), 1);
  f.collect("water_destroy", 5);
  EXPECT_EQ(f.damage(), 60);  // units only while the count is below the task's
  EXPECT_EQ(f.boss().bossCounter()->getValue("water_destroy"), 6);
}

// The damage compares only the counters a goal counts, by key, with their
// values when it last counted: the trial copy re-takes its counter from the
// level's before every trial, in another order of keys and with fewer.
TEST(BossFight, DamageFollowsTheCountedKeysWhenTheCounterIsRetakenOrGainsKeys) {
  Fight f(BOARD, {bossGoal(R"({"maxActiveTacks":2})"), task("red", 10, 1, 1), task("blue", 10, 2, 2)});
  f.collect("scores", 500);  // no goal counts it
  EXPECT_EQ(f.damage(), 0);
  f.collect("red", 3);  // a key first written after the start
  EXPECT_EQ(f.damage(), 3);

  LevelCounter taken;
  taken.setCounterValue("blue", 2);  // new to the counter: counts from none
  taken.setCounterValue("yellow", 9);
  taken.setCounterValue("red", 5);  // held before: counts from the 3 it had
  taken.setCounterValue("boss_fight", f.damage());
  f.counter().applyCopy(taken, false);
  f.collect("scores", 1);
  EXPECT_EQ(f.damage(), 3 + 2 * 2 + 2);

  LevelCounter fewer;
  fewer.setCounterValue("red", 4);  // below the 5 last counted: only what passes it counts
  fewer.setCounterValue("boss_fight", f.damage());
  f.counter().applyCopy(fewer, false);
  f.collect("red", 2);
  EXPECT_EQ(f.damage(), 9 + 1);
  f.collect("blue", 1);  // absent when last counted: counts from none again
  EXPECT_EQ(f.damage(), 10 + 2);
}

}  // namespace
}  // namespace bossfighttest
