/*
 * Checks when a level counts as a near miss and what it then reports as still left, without
 * playing a move. A test draws a small board, has the Level build a checker from goals, then
 * writes the counters and stone or cell states by hand. The same checker is asked again after each
 * change, so these tests also hold it to reading counters and board at the time of the question
 * rather than when it was made. Two numbers are compared throughout: a check's own count, which
 * measures the work left, and the listed count, which can differ from it.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inject/reflection/ClassRegistry.h"
#include "vantrel/field/FieldFixture.h"
#include "vantrel/game/controllers/PosterController.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/fuuu/FuuuBase.h"
#include "vantrel/game/fuuu/FuuuChecker.h"
#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/game/fuuu/FuuuMilk.h"
#include "vantrel/game/fuuu/FuuuMilk2.h"
#include "vantrel/game/requirements/LevelRequirement.h"

namespace fuuutest {
namespace {

using namespace vantrel::game;
using fuuu::FuuuChecker;
using Goal = std::shared_ptr<requirements::LevelRequirement>;

// An unset subType or stone stays nullopt, not an empty string; the listed ids are built from
// whichever of the two is given.
Goal goal(std::string type, int count, std::optional<std::string> subType = std::nullopt,
          std::optional<std::string> stone = std::nullopt) {
  auto g = std::make_shared<requirements::LevelRequirement>();
  g->type = std::move(type);
  g->count = count;
  g->subType = std::move(subType);
  g->stone = std::move(stone);
  return g;
}

// The dirty count is a plain field here, independent of the posters placed: a test that places a
// poster must also set dirty itself.
class Posters : public controllers::PosterController {
 public:
  int getCountDirtyPosters() const override { return dirty; }
  void place(std::shared_ptr<data::Poster> poster) { _allPosters.push_back(std::move(poster)); }
  int dirty = 0;
};

// A board made by the level's injector, with a near-miss checker injected the
// way the board builder does it.
struct Level : fieldtest::Level {
  // The posters member is initialized before this body runs, so the mapping gets a live object. It
  // has to be mapped before checker() injects, or the checks would not get this controller.
  Level() { fieldtest::mapValue<controllers::PosterController>(*injector, posters); }

  // The checker gets the board as a bare pointer, so the Level must stay alive as long as the
  // checker is used.
  std::shared_ptr<FuuuChecker> checker(std::vector<Goal> goals) {
    auto made = std::make_shared<FuuuChecker>(std::move(goals), field.get());
    injector->injectInto(made);
    return made;
  }
  // The index counts checks, not goals, since several goals can share one check. A wrong index or
  // type throws and fails the test instead of reading a bad object.
  fuuu::FuuuBase& check(FuuuChecker& c, std::size_t i) { return dynamic_cast<fuuu::FuuuBase&>(*c.checkers().at(i)); }
  void set(const char* key, int value) { counter->setCounterValue(key, value); }

  std::shared_ptr<Posters> posters = std::make_shared<Posters>();
};

// "id=count" of each entry, blank-separated.
std::string list(FuuuChecker& checker) {
  // An id is the goal's type, an underscore, then its subType or stone: "mark_" with neither,
  // "rune_rune_claw" for type rune and stone rune_claw.
  std::string out;
  for (const auto& entry : checker.fuuuList()) {
    if (!out.empty()) out += ' ';
    out += entry->id() + "=" + std::to_string(entry->count());
  }
  return out;
}

TEST(FuuuChecker, MadeByTheInjectorWithTheGoalsAndTheBoard) {
  Level level;
  level.draw({"RGB"});
  foundation::ValueArray args;
  foundation::Value goals = foundation::Value::array();
  // Both arguments are cast to the common Object base because the constructor is reached by class
  // name, with the goals first and the board second.
  goals.push(foundation::Value(std::static_pointer_cast<foundation::Object>(goal("mark", 2))));
  args.push_back(goals);
  args.push_back(foundation::Value(std::static_pointer_cast<foundation::Object>(level.field)));
  auto made = std::dynamic_pointer_cast<FuuuChecker>(inject::reflection::ClassRegistry::instance().resolve("com.tramlo.vantrel.game.fuuu.FuuuChecker")->createInstance(args));
  ASSERT_NE(made, nullptr);
  level.injector->injectInto(made);
  ASSERT_EQ(made->checkers().size(), 1u);
  EXPECT_EQ(list(*made), "mark_=2");
}

// With no check made there is nothing that could say no, so the answer is near, with an empty
// list.
TEST(FuuuChecker, GoalsWithoutACheckLeaveTheLevelANearMiss) {
  Level level;
  level.draw({"RGB"});
  auto checker = level.checker({goal("moves", 20), goal("scores", 1000), goal("rune_area", 1)});
  EXPECT_TRUE(checker->checkers().empty());
  EXPECT_TRUE(checker->isFuuu());
  EXPECT_EQ(list(*checker), "");
}

TEST(FuuuChecker, ExactlyOneLeftGoalsAreNearOnlyWithOneLeft) {
  struct Case {
    Goal goal;
    const char* counterKey;
    const char* id;
  };
  const std::vector<Case> cases = {
      {goal("column", 3), "column_destroy", "column_"},
      {goal("motion_stone", 3, "red"), "red", "motion_stone_red"},
      {goal("stone", 3, std::nullopt, "motion"), "motion", "stone_motion"},
  };
  for (const auto& c : cases) {
    Level level;
    level.draw({"RGB"});
    auto checker = level.checker({c.goal});
    // Of 3 wanted, 1 done leaves 2 (too many), 2 done leaves 1 (near), and 3 done leaves 0, which
    // is not near for these goals.
    for (int done : {1, 2, 3}) {
      level.set(c.counterKey, done);
      EXPECT_EQ(checker->isFuuu(), done == 2) << c.id << " done " << done;
    }
    // The loop ends with 3 done, so the counter is put back to the near case before listing.
    level.set(c.counterKey, 2);
    EXPECT_EQ(list(*checker), std::string(c.id) + "=1");
  }
}

TEST(FuuuChecker, BossFightIsNearFrom85PercentAndDecidesAlone) {
  Level level;
  level.draw({"RGB"});
  // The mark goal is far from done; on a boss level it does not count.
  auto checker = level.checker({goal("mark", 50), goal("boss_fight", 20)});
  ASSERT_TRUE(checker->bossFightMode());
  struct Case {
    int counter;
    bool near;
  };
  // Of 20, 17 is exactly 85 percent and near, 16 is 80 percent and not, and 20 leaves nothing to
  // miss.
  for (const Case& c : std::vector<Case>{{17, true}, {16, false}, {19, true}, {20, false}}) {
    level.set("boss_fight", c.counter);
    EXPECT_EQ(checker->isFuuu(), c.near) << c.counter;
  }
  level.set("boss_fight", 17);
  // The boss entry shows a percentage, not hits: 3 of 20 left is 15.
  EXPECT_EQ(list(*checker), "boss_fight_=15");

  // A boss goal of 0 has no share left instead of a division by zero.
  Level empty;
  empty.draw({"RGB"});
  auto none = empty.checker({goal("boss_fight", 0)});
  EXPECT_FALSE(none->isFuuu());
  EXPECT_EQ(none->checkers().at(0)->left()->count(), 0);
}

TEST(FuuuChecker, EveryCheckMustBeNearOutsideABossFight) {
  Level level;
  level.draw({"RGB"});
  auto checker = level.checker({goal("mark", 5), goal("puddle", 10)});
  level.set("mark", 3);
  // 5 of 10 left is too many, so the level is not near, yet the list still names the mark goal,
  // which is near by itself. One more puddle leaves 4 and both pass.
  level.set("puddle", 5);
  EXPECT_FALSE(checker->isFuuu());
  EXPECT_EQ(list(*checker), "mark_=2");
  level.set("puddle", 6);
  EXPECT_TRUE(checker->isFuuu());
  EXPECT_EQ(list(*checker), "mark_=2 puddle_=4");
  // A goal already done is near but has nothing to list.
  level.set("mark", 5);
  EXPECT_TRUE(checker->isFuuu());
  EXPECT_EQ(list(*checker), "puddle_=4");
}

TEST(FuuuMeasures, LevelSumsAddTheWeakestFirstAndAtLeastOne) {
  Level level;
  level.draw({"RGBY"});
  const int amber[] = {3, 1, 2};
  for (int x = 0; x < 3; ++x) level.stone(x, 0)->amberLevel = amber[x];
  auto checker = level.checker({goal("blocker", 5, "destroyAmber")});
  auto& check = level.check(*checker, 0);
  // With 3 of 5 done two more stones are needed, and the two weakest of 3, 1 and 2 add up to 3.
  // With 5 done the count still holds the weakest one, 1.
  level.set("destroyAmber", 3);
  EXPECT_EQ(check.count(), 3);
  EXPECT_TRUE(checker->isFuuu());
  level.set("destroyAmber", 5);
  EXPECT_EQ(check.count(), 1);

  Level fish;
  fish.draw({"RGBY"});
  const int levels[] = {5, 1, 1};
  for (int x = 0; x < 3; ++x) {
    fish.stone(x, 0)->stoneType(StoneType::FISH);
    fish.stone(x, 0)->setLevel(levels[x]);
  }
  auto fishChecker = fish.checker({goal("fish", 4)});
  // Two more fish are needed: 1 + 1 makes 2, while taking them in board order would give 5 + 1.
  fish.set("fish", 2);
  EXPECT_EQ(fish.check(*fishChecker, 0).count(), 2);
  EXPECT_EQ(list(*fishChecker), "fish_=2");
}

TEST(FuuuMeasures, CountersKeptByTheMechanicsAreReadDirectly) {
  Level level;
  level.draw({"WWR", "RWR"});
  level.stone(2, 0)->sandLevel = 2;
  level.stone(2, 1)->sandLevel = 1;
  auto checker = level.checker({goal("water", 30), goal("blocker", 30, "destroySand")});
  // What is left on the board, as the mechanics count it.
  level.set("water", 3);
  level.set("destroySand", 2);
  // The water counter already holds what is left, so the count is 3 and not 30 - 3. The sand check
  // gives the levels 2 + 1, while its list entry shows the counter, 2.
  EXPECT_EQ(level.check(*checker, 0).count(), 3);
  EXPECT_EQ(level.check(*checker, 1).count(), 3);
  EXPECT_TRUE(checker->isFuuu());
  EXPECT_EQ(list(*checker), "water_=3 blocker_destroySand=2");
}

TEST(FuuuMeasures, RunesCountTheStonesBelowThem) {
  Level level;
  level.draw({"RGB", "RGB", "RGB"});
  level.stone(0, 0)->stoneType(StoneType::RUNE_CLAW);
  level.stone(2, 2)->stoneType(StoneType::RUNE_CLAW);
  level.stone(1, 1)->stoneType(StoneType::RUNE_PAW);
  auto checker = level.checker({goal("rune", 2, std::nullopt, "rune_claw")});
  auto& check = level.check(*checker, 0);
  // Two below the top rune, none below the bottom one; the paw is not wanted.
  EXPECT_EQ(check.count(), 2);
  EXPECT_TRUE(checker->isFuuu());
  EXPECT_EQ(list(*checker), "rune_rune_claw=2");

  Level few;
  few.draw({"RGB"});
  few.stone(0, 0)->stoneType(StoneType::RUNE_EYE);
  auto fewChecker = few.checker({goal("rune", 1, std::nullopt, "rune_eye"), goal("rune", 1, std::nullopt, "rune_ball")});
  ASSERT_EQ(fewChecker->checkers().size(), 1u);
  // Both rune goals share one check. No rune_ball stone is on the board, so the count is 999 and
  // cannot be near, although the eye already lies in the bottom row.
  EXPECT_EQ(few.check(*fewChecker, 0).count(), 999);
  EXPECT_FALSE(fewChecker->isFuuu());
  few.set("rune_ball", 1);
  EXPECT_EQ(few.check(*fewChecker, 0).count(), 0);
  // The ball goal is done and left out.
  EXPECT_EQ(list(*fewChecker), "rune_rune_eye=1");
}

TEST(FuuuMeasures, BonusPairsNeedExactlyOneGoalOneShortWithAFittingBonus) {
  Level level;
  level.draw({"RGB"});
  level.stone(0, 0)->effect(StoneEffect::HORIZONTAL);
  level.stone(1, 0)->effect(StoneEffect::BOMB);
  auto checker = level.checker({goal("bonus_bonus", 2, "lineLine"), goal("bonus_bonus", 2, "bombBomb")});
  ASSERT_EQ(checker->checkers().size(), 1u);
  level.set("lineLine", 1);
  level.set("bombBomb", 1);
  // Both goals are one short here, which is one goal too many. With bombBomb back at 0 only
  // lineLine is one short, and the horizontal bonus fits it.
  EXPECT_FALSE(checker->isFuuu());
  level.set("bombBomb", 0);
  EXPECT_TRUE(checker->isFuuu());
  // The entry carries what is left over both goals: 1 lineLine and 2 bombBomb.
  EXPECT_EQ(list(*checker), "bonus_bonus_lineLine=3");
  // No bonus on the board can make the pair.
  level.stone(0, 0)->effect(StoneEffect::NONE);
  EXPECT_FALSE(checker->isFuuu());
}

TEST(FuuuMeasures, BonusGoalsShowTheirTotalOnTheGoalWithOneLeft) {
  Level level;
  level.draw({"RGB"});
  auto line = goal("bonus", 3, "line");
  line->effects = requirements::LevelRequirement::EffectList{StoneEffect::HORIZONTAL};
  auto bomb = goal("bonus", 3, "bomb");
  bomb->effects = requirements::LevelRequirement::EffectList{StoneEffect::BOMB};
  auto checker = level.checker({line, bomb});
  // These counters are keyed by the effect's name, not by the goal's subType.
  level.set(std::string(StoneEffect::HORIZONTAL->name()).c_str(), 1);
  level.set(std::string(StoneEffect::BOMB->name()).c_str(), 2);
  EXPECT_TRUE(checker->isFuuu());
  // The line goal has 2 left and the bomb goal 1; the total of 3 is shown under the bomb goal, the
  // one with a single step left.
  EXPECT_EQ(list(*checker), "bonus_bomb=3");
}

TEST(FuuuChecker, GoalsOfOneKindMergeIntoTheFirstCheckOfTheirClass) {
  const std::string milk2(StoneEffect::MILK_2->name());
  Level level;
  level.draw({"RGB"});
  auto after = level.checker({goal("milk", 3, milk2), goal("milk", 3, "effect_milk")});
  ASSERT_EQ(after->checkers().size(), 1u);
  EXPECT_NE(dynamic_cast<fuuu::FuuuMilk2*>(after->checkers()[0].get()), nullptr);
  EXPECT_EQ(level.check(*after, 0).requirements().size(), 2u);

  // The order of the goals matters: a plain milk goal joins an earlier MILK_2 check, but a MILK_2
  // goal does not join an earlier plain one.
  auto before = level.checker({goal("milk", 3, "effect_milk"), goal("milk", 3, milk2)});
  EXPECT_EQ(before->checkers().size(), 2u);

  auto stones = level.checker({goal("stone", 3, std::nullopt, "red"), goal("stone", 3, std::nullopt, "blue"),
                               goal("stone", 3, std::nullopt, "plate"), goal("stone", 3, std::nullopt, "plate")});
  EXPECT_EQ(stones->checkers().size(), 3u);
}

TEST(FuuuMeasures, PostersCountTheIceStillOverDirtyPosters) {
  Level level;
  level.draw({"RGB", "RGB"});
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 2; ++y) level.field->getCell(x, y)->iceLevel = 2;
  auto poster = std::make_shared<data::Poster>(level.field->getCell(0, 0), level.field->getCell(1, 1));
  poster->updateHealthAreas(*level.table);
  level.posters->place(poster);
  level.posters->dirty = 1;
  auto checker = level.checker({goal("poster", 1)});
  // Four cells with ice 2 each give 8.
  EXPECT_EQ(level.check(*checker, 0).count(), 8);
  EXPECT_FALSE(checker->isFuuu());
  level.field->getCell(0, 0)->iceLevel = 0;
  poster->updateHealthAreas(*level.table);
  level.field->getCell(1, 1)->iceLevel = 1;
  // The ice is now 0, 2, 2 and 1. The last change counts without another updateHealthAreas call,
  // so the ice is read from the cells each time.
  EXPECT_EQ(level.check(*checker, 0).count(), 5);
  EXPECT_EQ(list(*checker), "");
  // This brings the ice down to 4, which is near where 5 was not. The list shows 1, not the 4
  // layers of ice.
  level.field->getCell(0, 1)->iceLevel = 1;
  EXPECT_TRUE(checker->isFuuu());
  EXPECT_EQ(list(*checker), "poster_=1");
}

}  // namespace
}  // namespace fuuutest
