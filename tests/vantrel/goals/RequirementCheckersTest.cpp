/*
 * Checks how each goal type of a level is recognised, counted, completed and measured, by running
 * the checkers against hand-set counters and small drawn boards. Most tests build a goal from a
 * map, pick the checker for its type out of a registry made by an injector, set values on a
 * counter or a cell, and compare the answers. Counters feed completion, progress and counts, while
 * the question whether a stone serves a goal is put to the board or the stone itself. Goals
 * against an opponent use a second setup, whose fakes stand in for the opponent, the completion
 * judge and the chests. Checkers are shared objects, and the rune checker remembers what it read
 * from the board until it is reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/Value.h"
#include "inject/Injector.h"
#include "vantrel/field/FieldFixture.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/requirements/BossSettings.h"
#include "vantrel/game/requirements/IRequirementChecker.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementCheckers.h"
#include "vantrel/game/requirements/checkers/BonusChecker.h"
#include "vantrel/game/requirements/checkers/BossAIChecker.h"
#include "vantrel/game/requirements/checkers/CellColorChecker.h"
#include "vantrel/game/requirements/checkers/InkElementChecker.h"
#include "vantrel/game/requirements/checkers/StoneChecker.h"
#include "vantrel/game/requirements/checkers/WaterChecker.h"

using foundation::Value;
using vantrel::game::CellColor;
using vantrel::game::GameStone;
using vantrel::game::LevelCounter;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
using vantrel::game::requirements::IRequirementChecker;
using vantrel::game::requirements::LevelRequirement;
using vantrel::game::requirements::RequirementCheckers;
using vantrel::game::requirements::checkers::BossAIChecker;

namespace {

// The entries go into the requirement as they stand, so a test can leave out fields such as the
// count, the subtype or even the type to see how a checker treats their absence.
LevelRequirement goal(std::initializer_list<std::pair<const char*, Value>> entries) {
  return LevelRequirement(Value::map(entries));
}

// The checkers of a level context over the board fixture's fakes.
struct Checkers {
  // The injector is mapped to itself through a pointer with an empty deleter: the level keeps the
  // ownership, and an owning pointer stored inside the injector would keep it alive for ever. The
  // mappings have to stand before the registry is asked for, and the registry before its map.
  Checkers() {
    auto& i = *level.injector;
    i.map<inject::Injector>().toValue(Value(std::shared_ptr<inject::Injector>(level.injector.get(), [](auto*) {})));
    i.map<RequirementCheckers>().asSingleton();
    registry = i.getInstance<RequirementCheckers>();
    map = registry->createCheckersMap();
  }
  // Looking up with at makes a mistyped goal type fail the test instead of handing out an empty
  // entry to dereference.
  IRequirementChecker& operator[](const std::string& type) { return *map.at(type); }

  // Declared first and so destroyed last: the registry and the map of checkers go away while the
  // injector that made them still lives.
  fieldtest::Level level;
  LevelCounter counter;
  std::shared_ptr<RequirementCheckers> registry;
  RequirementCheckers::CheckersMap map;
};

}  // namespace

TEST(RequirementCheckers, OneCheckerPerGoalTypeSharedByEveryMap) {
  Checkers c;
  // In alphabetical order, since the keys are compared as a sequence and the map is walked in that
  // order. A new goal type has to be put in its sorted place here and the size below raised.
  const std::vector<std::string> types = {
      "blocker", "bonus", "bonus_bonus", "boss_ai", "boss_fight", "cell_color", "column", "fish",
      "flower_levels", "ice", "ink_element", "mark", "milk", "motion_area", "motion_in_portal", "motion_stone",
      "moves", "poster", "puddle", "rune", "rune_area", "scores", "stone", "water"};
  ASSERT_EQ(c.map.size(), 24u);
  std::vector<std::string> keys;
  for (const auto& [type, checker] : c.map) {
    keys.push_back(type);
    EXPECT_EQ(checker->requirementType(), type);
  }
  EXPECT_EQ(keys, types);
  // The level check knows the same types without building the checkers.
  EXPECT_EQ(std::vector<std::string>(RequirementCheckers::goalTypes().begin(), RequirementCheckers::goalTypes().end()),
            types);
  EXPECT_FALSE(RequirementCheckers::knows("treasure"));
  // The registry's own list keeps another order than the map: poster comes first and motion_area
  // last, where the map starts with blocker and ends with water.
  EXPECT_EQ(c.registry->checkers().front()->requirementType(), "poster");
  EXPECT_EQ(c.registry->checkers().back()->requirementType(), "motion_area");
  auto again = c.registry->createCheckersMap();
  // Compares pointers, not contents: a second map hands out the same checker objects, so whatever
  // a checker remembers is seen through every map.
  EXPECT_EQ(again.at("water"), c.map.at("water"));
}

TEST(RequirementCheckers, OnlyTheRuneCheckerKeepsSomethingToReset) {
  Checkers c;
  // The rune checker is the exception because it caches the fall path it read from the board; the
  // others answer true, so a reset has nothing to clear in them.
  for (const auto& [type, checker] : c.map) EXPECT_EQ(checker->resetKeepsNothing(), type != "rune") << type;
  // A subclass may keep something of its own: it is reset like any other.
  struct Keeping final : vantrel::game::requirements::checkers::StoneChecker {
    void reset() override { ++resets; }
    int resets = 0;
  };
  // Keeping overrides reset but not resetKeepsNothing, so the false has to come from the inherited
  // method, although the checker for stone goals answers true above.
  EXPECT_FALSE(Keeping().resetKeepsNothing());
}

TEST(RequirementCheckers, CommonRuleCountsAgainstTheGoal) {
  Checkers c;
  auto& stone = c["stone"];
  const LevelRequirement red = goal({{"type", "stone"}, {"stone", "red"}, {"count", 30}});
  struct Case {
    int value;
    bool complete;
    double progress;
  };
  // Progress is the count over the target and stops at 1: 29 of 30 gives 29/30, and 45 of 30 gives
  // 1, not 1.5. The count itself is not capped and still reads 45.
  for (const Case& k : {Case{29, false, 29.0 / 30}, Case{30, true, 1}, Case{45, true, 1}}) {
    c.counter.setCounterValue("red", k.value);
    EXPECT_EQ(stone.isComplete(red, c.counter), k.complete) << k.value;
    EXPECT_DOUBLE_EQ(stone.progress(red, c.counter), k.progress) << k.value;
    EXPECT_EQ(stone.count(red, c.counter), k.value);
  }
  // The stone field of the goal names the counter to read, so red moves this goal and blue does
  // not; the same name serves as the subtype.
  EXPECT_TRUE(stone.goalCounterKey(red, "red"));
  EXPECT_FALSE(stone.goalCounterKey(red, "blue"));
  EXPECT_EQ(stone.subType(red), "red");

  // With no count in the goal and nothing on the counter, 0 against 0 is complete, and the
  // progress is 1 instead of the result of a division by zero.
  LevelCounter empty;
  const LevelRequirement none = goal({{"type", "ice"}});
  EXPECT_TRUE(c["ice"].isComplete(none, empty));
  EXPECT_DOUBLE_EQ(c["ice"].progress(none, empty), 1);

  // The added count raises the target.
  LevelRequirement boss = goal({{"type", "boss_fight"}, {"count", 10}});
  // The target becomes 10 + 10 = 20, so 15 is not enough and gives 15/20 = 0.75. Against the bare
  // count of 10 the goal would already be complete.
  boss.addCountAdd(10);
  c.counter.setCounterValue("boss_fight", 15);
  EXPECT_FALSE(c["boss_fight"].isComplete(boss, c.counter));
  EXPECT_DOUBLE_EQ(c["boss_fight"].progress(boss, c.counter), 0.75);
  // The goal is counted under boss_fight, yet the checker does not claim that key as one of the
  // goal's own.
  EXPECT_FALSE(c["boss_fight"].goalCounterKey(boss, "boss_fight"));
  EXPECT_EQ(c["boss_fight"].subType(boss), "boss_fight");

  // Scores are the case where progress may pass 1: 1500 of 1000 gives 1.5, where the stone goal
  // above stops at 1.
  c.counter.setCounterValue("scores", 1500);
  EXPECT_DOUBLE_EQ(c["scores"].progress(goal({{"type", "scores"}, {"count", 1000}}), c.counter), 1.5);
}

TEST(RequirementCheckers, BonusGoalsSumTheirEffects) {
  Checkers c;
  const LevelRequirement bonus =
      goal({{"type", "bonus"}, {"count", 6},
            {"effects", Value::array({Value::map({{"id", "effect_bomb"}}), Value::map({{"id", "effect_super"}})})}});
  // The listed effects are added up: 2 bombs and 3 supers make 5, one short of the target of 6.
  // The static getDestroyed gives the same sum without a checker object.
  c.counter.setCounterValue("effect_bomb", 2);
  c.counter.setCounterValue("effect_super", 3);
  EXPECT_EQ(c["bonus"].count(bonus, c.counter), 5);
  EXPECT_EQ(vantrel::game::requirements::checkers::BonusChecker::getDestroyed(bonus, c.counter), 5);
  EXPECT_FALSE(c["bonus"].isComplete(bonus, c.counter));
  EXPECT_TRUE(c["bonus"].goalCounterKey(bonus, "effect_super"));
  EXPECT_FALSE(c["bonus"].goalCounterKey(bonus, "effect_line"));
  // Without a list of effects there is nothing to add, so the count is 0 although the counter
  // still holds 2 for effect_bomb, and no key belongs to the goal.
  const LevelRequirement bare = goal({{"type", "bonus"}, {"count", 1}});
  EXPECT_EQ(c["bonus"].count(bare, c.counter), 0);
  EXPECT_FALSE(c["bonus"].goalCounterKey(bare, "effect_bomb"));
}

TEST(RequirementCheckers, MovesAgainstTheBudget) {
  Checkers c;
  auto& moves = c["moves"];
  const LevelRequirement plain = goal({{"type", "moves"}, {"count", 20}});
  const LevelRequirement fail = goal({{"type", "moves"}, {"count", 20}, {"goal", "fail"}});
  LevelCounter counter;
  // The mode has to be set for the moves to be judged. The last counter of this test is left
  // without it and gets complete and a progress of 1, although only 3 moves are on it.
  counter.mode(std::string(LevelCounter::MODE_MOVES));
  counter.setCounterValue("has_moves", 20);
  counter.setCounterValue("move_count", 19);
  EXPECT_FALSE(moves.isComplete(plain, counter));
  EXPECT_DOUBLE_EQ(moves.progress(plain, counter), 0.95);
  // The fail goal turns the verdict round: it holds while the budget is not used up, so 19 of 20
  // moves satisfies it and leaves the plain goal open.
  EXPECT_TRUE(moves.isComplete(fail, counter));
  EXPECT_EQ(moves.count(plain, counter), 19);
  counter.setCounterValue("move_count", 20);
  EXPECT_TRUE(moves.isComplete(plain, counter));
  counter.setCounterValue("move_count", 0);
  EXPECT_TRUE(moves.isComplete(fail, counter));
  EXPECT_DOUBLE_EQ(moves.progress(fail, counter), 0);
  // Past the budget the two goals part: 25 of 20 breaks the fail goal and its progress stops at 1,
  // while the plain goal reports 25/20 = 1.25.
  counter.setCounterValue("move_count", 25);
  EXPECT_FALSE(moves.isComplete(fail, counter));
  EXPECT_DOUBLE_EQ(moves.progress(fail, counter), 1);
  EXPECT_DOUBLE_EQ(moves.progress(plain, counter), 1.25);
  // A missing budget is used up, never an infinite progress.
  counter.setCounterValue("has_moves", 0);
  EXPECT_DOUBLE_EQ(moves.progress(plain, counter), 1);

  LevelCounter otherMode;
  otherMode.setCounterValue("move_count", 3);
  EXPECT_TRUE(moves.isComplete(plain, otherMode));
  EXPECT_DOUBLE_EQ(moves.progress(plain, otherMode), 1);
}

TEST(RequirementCheckers, SpreadingGoalsWatchWhatIsLeft) {
  Checkers c;
  struct Kind {
    const char* type;
    const char* subType;
    const char* left;
  };
  // Left is the counter of what still stands. For a blocker it is the subtype, not the goal type;
  // for water and ink it is the type's own name.
  for (const Kind& k : {Kind{"water", nullptr, "water"}, Kind{"ink_element", nullptr, "ink_element"},
                        Kind{"blocker", "destroySand", "destroySand"}}) {
    auto& checker = c[k.type];
    // The subtype is added only when there is one, since a null C string must not be turned into a
    // value.
    const LevelRequirement g = k.subType ? goal({{"type", k.type}, {"subType", k.subType}, {"count", 10}})
                                         : goal({{"type", k.type}, {"count", 10}});
    const std::string destroyed = std::string(k.left) + "_destroy";
    LevelCounter counter;
    // Progress measures how far the remainder has sunk below the target: 12 left against 10 would
    // be (10 - 12)/10, which is held at 0.
    counter.setCounterValue(k.left, 12);
    EXPECT_EQ(checker.count(g, counter), 12) << k.type;
    EXPECT_DOUBLE_EQ(checker.progress(g, counter), 0) << k.type;
    // One piece destroyed does not show yet: 11 left is still above the target of 10, so the
    // progress stays 0 while the count follows the remainder down.
    counter.setCounterValue(k.left, 11);
    counter.setCounterValue(destroyed, 1);
    EXPECT_EQ(checker.count(g, counter), 11) << k.type;
    EXPECT_DOUBLE_EQ(checker.progress(g, counter), 0) << k.type;
    // With 15 destroyed the target of 10 is passed, but 2 pieces still stand, so the goal stays
    // open unless the third argument is set. The progress is (10 - 2)/10 = 0.8 and ignores the
    // surplus destroyed.
    counter.setCounterValue(k.left, 2);
    counter.setCounterValue(destroyed, 15);
    EXPECT_FALSE(checker.isComplete(g, counter)) << k.type;
    EXPECT_TRUE(checker.isComplete(g, counter, true)) << k.type;
    EXPECT_DOUBLE_EQ(checker.progress(g, counter), 0.8) << k.type;
    counter.setCounterValue(k.left, 0);
    EXPECT_TRUE(checker.isComplete(g, counter)) << k.type;
    // The key that counts as the goal's own is the one with _destroy, even though count reads the
    // remainder. Code that reacts to goal keys therefore hears of pieces destroyed, not of pieces
    // left.
    EXPECT_TRUE(checker.goalCounterKey(g, destroyed)) << k.type;
    EXPECT_FALSE(checker.goalCounterKey(g, k.left)) << k.type;
  }
  // Nothing destroyed yet: not complete, even with nothing left.
  LevelCounter none;
  EXPECT_FALSE(c["water"].isComplete(goal({{"type", "water"}, {"count", 10}}), none));
  // Other blockers follow the common rule on their subtype.
  const LevelRequirement net = goal({{"type", "blocker"}, {"subType", "destroyNet"}, {"count", 2}});
  // Here the counter named by the subtype holds pieces destroyed, with no _destroy twin, so 2 of 2
  // completes the goal at once.
  none.setCounterValue("destroyNet", 2);
  EXPECT_TRUE(c["blocker"].isComplete(net, none));
  EXPECT_TRUE(c["blocker"].goalCounterKey(net, "destroyNet"));
}

TEST(RequirementCheckers, RecognisesGoalStonesOnTheBoard) {
  Checkers c;
  // Each string is a row with x running along it, and y picks the string: (1, 0) is the W, which
  // serves a water goal, and (0, 1) is the B, which does not serve a red one.
  c.level.draw({"RW_", "BG_"});
  auto& field = *c.level.field;
  auto at = [&](int x, int y) { return c.level.stone(x, y); };
  // These stones are not put on the board, but their coordinates still tell a checker which cell
  // to look at, so (9, 9) and (-1, 0) stand for places without a cell.
  auto make = [](const StoneType* type, int x, int y, const StoneEffect* effect = nullptr) {
    return std::make_shared<GameStone>(type, x, y, effect);
  };

  // A goal for a pair of effects accepts a stone with either half of the pair, and both line
  // directions count as the line. A super stone is neither half of lineBomb.
  const LevelRequirement pairs = goal({{"type", "bonus_bonus"}, {"subType", "lineBomb"}});
  for (const StoneEffect* effect : {StoneEffect::HORIZONTAL, StoneEffect::VERTICAL, StoneEffect::BOMB}) {
    EXPECT_TRUE(c["bonus_bonus"].isStoneGoal(pairs, field, *make(StoneType::RED, 0, 0, effect)));
  }
  EXPECT_FALSE(c["bonus_bonus"].isStoneGoal(pairs, field, *make(StoneType::RED, 0, 0, StoneEffect::SUPER)));
  EXPECT_FALSE(c["bonus_bonus"].isStoneGoal(goal({{"type", "bonus_bonus"}, {"subType", "iceCreamSuper"}}), field,
                                            *make(StoneType::RED, 0, 0, StoneEffect::SUPER)));

  EXPECT_TRUE(c["water"].isStoneGoal(goal({{"type", "water"}}), field, *at(1, 0)));
  EXPECT_FALSE(c["water"].isStoneGoal(goal({{"type", "water"}}), field, *at(0, 0)));
  EXPECT_TRUE(c["stone"].isStoneGoal(goal({{"type", "stone"}, {"stone", "red"}}), field, *at(0, 0)));
  EXPECT_FALSE(c["stone"].isStoneGoal(goal({{"type", "stone"}, {"stone", "red"}}), field, *at(0, 1)));

  // Ice and posters belong to the cell, not to the stone on it: the same stone starts to serve
  // each goal once its cell is changed, with no change to the stone.
  field.getCell(0, 1)->iceLevel = 1;
  EXPECT_TRUE(c["ice"].isStoneGoal(goal({{"type", "ice"}}), field, *at(0, 1)));
  EXPECT_FALSE(c["ice"].isStoneGoal(goal({{"type", "ice"}}), field, *at(0, 0)));
  EXPECT_FALSE(c["poster"].isStoneGoal(goal({{"type", "poster"}}), field, *at(0, 1)));
  field.getCell(0, 1)->activePoster = true;
  EXPECT_TRUE(c["poster"].isStoneGoal(goal({{"type", "poster"}}), field, *at(0, 1)));

  // Off the board only a glass stone serves a puddle goal.
  const LevelRequirement puddle = goal({{"type", "puddle"}});
  EXPECT_TRUE(c["puddle"].isStoneGoal(puddle, field, *make(StoneType::GLASS, 9, 9)));
  EXPECT_FALSE(c["puddle"].isStoneGoal(puddle, field, *make(StoneType::RED, 9, 9)));
  // There is no cell at x = -1, so the ice checker has to answer false before it reads any ice
  // level.
  EXPECT_FALSE(c["ice"].isStoneGoal(goal({{"type", "ice"}}), field, *make(StoneType::RED, -1, 0)));
  field.getCell(1, 1)->puddleLevel = 1;
  EXPECT_TRUE(c["puddle"].isStoneGoal(puddle, field, *at(1, 1)));

  // A colour goal is served by a cell that does not have the colour yet: (0, 0) serves the light
  // goal until it turns light. A mirror cell does not serve it even while it lacks the colour.
  const LevelRequirement light = goal({{"type", "cell_color"}, {"subType", std::string(CellColor::LIGHT->nameColor())}});
  EXPECT_TRUE(c["cell_color"].isStoneGoal(light, field, *at(0, 0)));
  field.getCell(0, 0)->cellColor = CellColor::LIGHT;
  EXPECT_FALSE(c["cell_color"].isStoneGoal(light, field, *at(0, 0)));
  field.getCell(1, 0)->mirror = true;
  EXPECT_FALSE(c["cell_color"].isStoneGoal(light, field, *at(1, 0)));

  auto sandy = make(StoneType::RED, 0, 0);
  // Sand lies on the stone, so a stone off the board can show it. The goal's subtype must name
  // sand: a net goal or one without a subtype is not served by it.
  sandy->sandLevel = 1;
  EXPECT_TRUE(c["blocker"].isStoneGoal(goal({{"type", "blocker"}, {"subType", "destroySand"}}), field, *sandy));
  EXPECT_FALSE(c["blocker"].isStoneGoal(goal({{"type", "blocker"}, {"subType", "destroyNet"}}), field, *sandy));
  EXPECT_FALSE(c["blocker"].isStoneGoal(goal({{"type", "blocker"}}), field, *sandy));
}

TEST(RequirementCheckers, ColourGoalsByTheirColour) {
  Checkers c;
  c.level.draw({"RWBG"});
  auto& field = *c.level.field;
  // The four cells cover the cases that matter to a colour goal: (0, 0) is left as drawn, (1, 0)
  // is light, (2, 0) is dark, and (3, 0) is light with a mirror.
  field.getCell(1, 0)->cellColor = CellColor::LIGHT;
  field.getCell(2, 0)->cellColor = CellColor::DARKNESS;
  field.getCell(3, 0)->cellColor = CellColor::LIGHT;
  field.getCell(3, 0)->mirror = true;
  auto& checker = c["cell_color"];
  const LevelRequirement goals[] = {
      goal({{"type", "cell_color"}, {"subType", std::string(CellColor::LIGHT->nameColor())}}),
      goal({{"type", "cell_color"}, {"subType", std::string(CellColor::DARKNESS->nameColor())}}),
      goal({{"type", "cell_color"}, {"subType", "darkness"}}),
      goal({{"type", "cell_color"}})};
  // The by-colour test the move analysis uses answers as the checker does.
  using vantrel::game::requirements::checkers::CellColorChecker;
  // No answers are written out; the 4 goals on 4 cells only have to agree between the static test
  // and the checker, so a rule changed in one must be changed in the other. The last goal has no
  // subtype, so the colour found for it must also be one that cellServes can take.
  for (const LevelRequirement& g : goals)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(CellColorChecker::cellServes(field.getCell(x, 0), CellColorChecker::goalColour(g)),
                checker.isStoneGoal(g, field, *c.level.stone(x, 0)))
          << x << " " << g.getSubType().value_or("none");
}

TEST(RequirementCheckers, RuneGoalsFollowTheFallPathOnTrialBoards) {
  Checkers c;
  std::vector<std::string> rows(20, "RRRR");
  // The hole in column 3 breaks the path under the rune, to show that the path goes on below it.
  rows[5] = "RRR_";
  c.level.draw({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], rows[8], rows[9], rows[10],
                rows[11], rows[12], rows[13], rows[14], rows[15], rows[16], rows[17], rows[18], rows[19]});
  auto& field = *c.level.field;
  // The rune replaces the top stone of column 3. The stone's own coordinates are given to match
  // its place, as the checkers look at the stone's position.
  c.level.table->putStone(3, 0, std::make_shared<GameStone>(StoneType::RUNE_CLAW, 3, 0));
  const LevelRequirement rune = goal({{"type", "rune"}, {"stone", "rune_claw"}, {"count", 1}});
  auto& checker = c["rune"];
  auto served = [&](int y, bool trial) { return checker.isStoneGoal(rune, field, *c.level.stone(3, y), trial); };

  EXPECT_TRUE(served(0, false));
  EXPECT_FALSE(served(1, false));
  // On a trial board the stones under the rune serve the goal too: 1 and 4 above the hole, 6 just
  // below it and 17 far down. Row 18 is past the end of the path, and the neighbouring column is
  // not on it.
  for (int y : {1, 4, 6, 17}) EXPECT_TRUE(served(y, true)) << y;
  EXPECT_FALSE(served(18, true));
  EXPECT_FALSE(checker.isStoneGoal(rune, field, *c.level.stone(2, 1), true));
  // The rune checker also looks at the goal's type: a stone goal naming the same rune is refused,
  // even for the rune itself.
  EXPECT_FALSE(checker.isStoneGoal(goal({{"type", "stone"}, {"stone", "rune_claw"}}), field, *c.level.stone(3, 0)));

  // The cache holds until reset; then the board is read again.
  c.level.table->putStone(3, 0, std::make_shared<GameStone>(StoneType::RED, 3, 0));
  EXPECT_TRUE(served(1, true));
  // Whoever changes the board has to call this before the next trial, or the stones under a rune
  // that is gone go on serving the goal, as the line above shows.
  checker.reset();
  EXPECT_FALSE(served(1, true));

  // Completion is read from the counter and not from the board: 1 of 1 is complete although the
  // rune has just been replaced by a red stone.
  c.counter.setCounterValue("rune_claw", 1);
  EXPECT_TRUE(checker.isComplete(rune, c.counter));
  EXPECT_EQ(checker.subType(rune), "rune_claw");
}

TEST(RequirementCheckers, AreaGoalsCountStonesInsideTheArea) {
  Checkers c;
  c.level.draw({"RRR", "RRR", "RRR"});
  c.level.table->putStone(0, 0, std::make_shared<GameStone>(StoneType::RUNE_EYE, 0, 0));
  c.level.table->putStone(2, 2, std::make_shared<GameStone>(StoneType::RUNE_EYE, 2, 2));
  c.level.table->putStone(1, 1, std::make_shared<GameStone>(StoneType::MOTION, 1, 1));
  // The area takes in (0, 0) and (1, 1) but not (2, 2), so its last two numbers act as a size of 2
  // by 2. That leaves one of the two runes inside, enough for a goal of 1 and too few for a goal
  // of 2.
  auto area = std::make_shared<vantrel::game::selector::Area>(0, 0, 2, 2);
  const LevelRequirement runes = goal({{"type", "rune_area"}, {"count", 1}, {"area", Value(area)}});
  const LevelRequirement twoRunes = goal({{"type", "rune_area"}, {"count", 2}, {"area", Value(area)}});
  const LevelRequirement motion = goal({{"type", "motion_area"}, {"count", 1}, {"area", Value(area)}});
  const LevelRequirement noArea = goal({{"type", "motion_area"}, {"count", 0}});
  EXPECT_TRUE(c["rune_area"].isComplete(runes, c.counter));
  EXPECT_DOUBLE_EQ(c["rune_area"].progress(runes, c.counter), 1);
  EXPECT_FALSE(c["rune_area"].isComplete(twoRunes, c.counter));
  // Area progress is all or nothing: one rune of two gives 0, not 0.5.
  EXPECT_DOUBLE_EQ(c["rune_area"].progress(twoRunes, c.counter), 0);
  EXPECT_TRUE(c["motion_area"].isComplete(motion, c.counter));
  // Without an area the goal is not complete even with a count of 0, where the common rule would
  // accept 0 of 0.
  EXPECT_FALSE(c["motion_area"].isComplete(noArea, c.counter));
  EXPECT_DOUBLE_EQ(c["motion_area"].progress(noArea, c.counter), 0);
  // The count comes from the counter, which holds nothing for motion_area, so it is 0 although the
  // stone lies inside the area and the goal is complete.
  EXPECT_EQ(c["motion_area"].count(motion, c.counter), 0);
  EXPECT_TRUE(c["rune_area"].isStoneGoal(runes, *c.level.field, *c.level.stone(0, 0)));
  EXPECT_FALSE(c["rune_area"].isStoneGoal(runes, *c.level.field, *c.level.stone(1, 0)));
}

namespace {

class OpponentAI : public vantrel::game::core::controllers::bossFight::BossAIController {
 public:
  // The fake does nothing by itself: it answers that the level is a boss level and hands out a
  // counter that the tests fill, so what the opponent has achieved is under their control.
  void update() override {}
  bool isBossLevel() const override { return true; }
  std::shared_ptr<LevelCounter> bossCounter() const override { return counter; }
  std::shared_ptr<LevelCounter> counter = std::make_shared<LevelCounter>();
};

// Judges each goal by its key on the counter it is given.
class KeyedComplete : public vantrel::game::LevelCompleteController {
 public:
  int getStatus() override { return 0; }
  void resetCheckers() override {}
  bool checkRequirementComplete(LevelRequirement& requirement, LevelCounter* counter, bool) override {
    // A null counter counts as not complete and is tested before it is read.
    return counter && counter->getValue(requirement.getKey()) >= requirement.getCount();
  }
  double getRequirementProgress(LevelRequirement& requirement, LevelCounter* counter) override {
    // A single goal is worth 1 or 0 here, so any fraction in the opponent checker's progress comes
    // from averaging over the goals.
    return checkRequirementComplete(requirement, counter, false) ? 1 : 0;
  }
};

class ColourChest : public vantrel::game::controllers::ChestController {
 public:
  void setLevel() override {}
  void updateChests() override {}
  bool haveCellColor(const CellColor* colour, const vantrel::game::selector::SelectType*) const override {
    // The flag decides whether a chest can still bring the light colour back, which is what keeps
    // a player with no light cells in the game.
    return canDrop && colour == CellColor::LIGHT;
  }
  bool canDrop = false;
};

struct Opponent {
  Opponent() {
    auto& i = injector;
    using inject::reflection::classOf;
    // Each fake is mapped under the interface, since that is the type the checker asks for. The
    // members below are already made when this body runs, and all mappings must stand before the
    // checker is instantiated.
    i.map(classOf<vantrel::game::core::controllers::bossFight::BossAIController>()).toValue(Value(ai));
    i.map(classOf<vantrel::game::LevelCompleteController>()).toValue(Value(complete));
    i.map(classOf<LevelCounter>()).toValue(Value(counter));
    i.map(classOf<vantrel::game::controllers::ChestController>()).toValue(Value(chest));
    checker = i.instantiateUnmapped<BossAIChecker>();
  }
  inject::Injector injector;
  std::shared_ptr<OpponentAI> ai = std::make_shared<OpponentAI>();
  std::shared_ptr<KeyedComplete> complete = std::make_shared<KeyedComplete>();
  // This is the player's counter; the opponent's own is the one inside ai. Setting the wrong one
  // would leave the verdict unchanged.
  std::shared_ptr<LevelCounter> counter = std::make_shared<LevelCounter>();
  std::shared_ptr<ColourChest> chest = std::make_shared<ColourChest>();
  std::shared_ptr<BossAIChecker> checker;
};

// The opponent's goals are nested under bossSettings, so the outer goal has no count of its own.
LevelRequirement opponentGoal(Value goals) {
  return goal({{"type", "boss_ai"}, {"bossSettings", Value::map({{"requirements", goals}})}});
}

}  // namespace

TEST(RequirementCheckers, OpponentGoalsAreJudgedOnTheOpponentsCounter) {
  Opponent o;
  const LevelRequirement ai = opponentGoal(Value::array({Value::map({{"type", "stone"}, {"stone", "red"}, {"count", 2}}),
                                                         Value::map({{"type", "ice"}, {"count", 1}})}));
  // Passed in where a counter is needed, to show that completion and progress do not come from it.
  // Only count reads it, at the end of the test.
  LevelCounter ignored;
  EXPECT_FALSE(o.checker->isComplete(ai, ignored));
  EXPECT_TRUE(o.checker->mayContinue(ai));
  // One goal of two is now met, so the progress is (1 + 0)/2 = 0.5. With the ice goal met as well
  // it is 1, and the player may no longer go on.
  o.ai->counter->setCounterValue("red", 2);
  EXPECT_DOUBLE_EQ(o.checker->progress(ai, ignored), 0.5);
  o.ai->counter->setCounterValue("ice", 1);
  EXPECT_TRUE(o.checker->isComplete(ai, ignored));
  EXPECT_FALSE(o.checker->mayContinue(ai));
  EXPECT_DOUBLE_EQ(o.checker->progress(ai, ignored), 1);

  // A colour goal lets the player go on; once the player's colour is gone
  // for good the opponent has won at once.
  const LevelRequirement colours = opponentGoal(Value::array(
      {Value::map({{"type", "cell_color"}, {"subType", "darkness"}, {"count", 5}}),
       Value::map({{"type", "ice"}, {"count", 9}})}));
  o.counter->setCounterValue(CellColor::LIGHT->nameColor(), 3);
  EXPECT_FALSE(o.checker->isComplete(colours, ignored));
  // Both goals are met here, 5 of 5 and 9 of 9, and still the player may continue, because one of
  // them is a colour goal.
  o.ai->counter->setCounterValue("darkness", 5);
  o.ai->counter->setCounterValue("ice", 9);
  EXPECT_TRUE(o.checker->mayContinue(colours));
  // Ice goes back to 0 of 9 so that the list is not met; a win from here on can only come from the
  // player's lost colour.
  o.ai->counter->setCounterValue("ice", 0);
  o.counter->setCounterValue(CellColor::LIGHT->nameColor(), 0);
  // The player has no light cells, but a chest can still drop the colour, so the opponent has not
  // won. Both ways back have to be closed before it does.
  o.chest->canDrop = true;
  EXPECT_FALSE(o.checker->isComplete(colours, ignored));
  o.chest->canDrop = false;
  EXPECT_TRUE(o.checker->isComplete(colours, ignored));

  // A goal without boss settings has no requirements to fail, so it is complete from the start.
  EXPECT_TRUE(o.checker->isComplete(goal({{"type", "boss_ai"}}), ignored));
  ignored.setCounterValue("boss_ai", 4);
  EXPECT_EQ(o.checker->count(ai, ignored), 4);
}

TEST(RequirementCheckers, SpreadingGoalsOnOpponentLevels) {
  Opponent o;
  auto water = o.injector.instantiateUnmapped<vantrel::game::requirements::checkers::WaterChecker>();
  auto ink = o.injector.instantiateUnmapped<vantrel::game::requirements::checkers::InkElementChecker>();
  // The goal has no type: these checkers take their counter keys from themselves, not from the
  // goal.
  const LevelRequirement g = goal({{"count", 10}});
  LevelCounter counter;
  counter.setCounterValue("water", 4);
  counter.setCounterValue("water_destroy", 6);
  counter.setCounterValue("ink_element", 4);
  counter.setCounterValue("ink_element_destroy", 6);
  // On an opponent level the water count is what was destroyed, 6, and not the 4 that are left,
  // which is what it gives on a level without an opponent.
  EXPECT_EQ(water->count(g, counter), 6);
  EXPECT_DOUBLE_EQ(water->progress(g, counter), 0.4);
  EXPECT_DOUBLE_EQ(ink->progress(g, counter), 0.6);
  EXPECT_FALSE(water->isComplete(g, counter));
  // Reaching 10 destroyed completes the goal although 4 are still left; on other levels the
  // remainder would keep it open.
  counter.setCounterValue("water_destroy", 10);
  EXPECT_TRUE(water->isComplete(g, counter));
}

TEST(RequirementCheckers, StoneRulesByKindAndEffect) {
  Checkers c;
  c.level.draw({"R"});
  auto& field = *c.level.field;
  struct Case {
    const char* type;
    const char* subType;
    const StoneType* kind;
    const StoneEffect* effect;
    bool served;
  };
  // Kind and effect are tested apart: the milk and motion rows keep the stone's kind and change
  // only the effect, which must match the subtype. The rows without a subtype have no effect
  // either, so the stone's kind alone decides.
  const Case cases[] = {
      {"milk", "effect_milk_2", StoneType::RED, StoneEffect::MILK_2, true},
      {"milk", "effect_milk_2", StoneType::RED, StoneEffect::MILK_3, false},
      {"motion_stone", "effect_motion_2", StoneType::MOTION, StoneEffect::MOTION_2, true},
      {"motion_stone", "effect_motion_2", StoneType::MOTION, StoneEffect::MOTION_1, false},
      {"motion_in_portal", nullptr, StoneType::MOTION, nullptr, true},
      {"motion_in_portal", nullptr, StoneType::RED, nullptr, false},
      {"fish", nullptr, StoneType::FISH, nullptr, true},
      {"fish", nullptr, StoneType::RED, nullptr, false},
      {"flower_levels", nullptr, StoneType::FLOWER, nullptr, true},
      {"mark", nullptr, StoneType::RED, nullptr, false},
      {"ink_element", nullptr, StoneType::RED, nullptr, false},
      {"column", nullptr, StoneType::RED, nullptr, false},
  };
  for (const Case& k : cases) {
    const LevelRequirement g = k.subType ? goal({{"type", k.type}, {"subType", k.subType}}) : goal({{"type", k.type}});
    // The stone is not on the board but shares the position of the one drawn cell, so a checker
    // that looks at the cell finds one.
    GameStone stone(k.kind, 0, 0, k.effect);
    EXPECT_EQ(c[k.type].isStoneGoal(g, field, stone), k.served) << k.type << " " << k.served;
  }
  GameStone marked(StoneType::RED, 0, 0);
  marked.mark = true;
  EXPECT_TRUE(c["mark"].isStoneGoal(goal({{"type", "mark"}}), field, marked));
  GameStone inked(StoneType::RED, 0, 0);
  inked.inkElementLevel = 1;
  EXPECT_TRUE(c["ink_element"].isStoneGoal(goal({{"type", "ink_element"}}), field, inked));
  // Ink serves the goal in two ways: on the stone, as just above, or in the cell under it, as here
  // with the stone that was drawn on the board.
  field.getCell(0, 0)->inkLevel = 1;
  EXPECT_TRUE(c["ink_element"].isStoneGoal(goal({{"type", "ink_element"}}), field, *c.level.stone(0, 0)));
}

// A checker that names its keys reads no other counter, and each key it
// names moves its answers: the level's status keeps a goal's answers while
// those counters stand.
TEST(RequirementCheckers, GoalsJudgedByKeysReadThoseCountersAlone) {
  Checkers c;
  const Value effects = Value::array({Value::map({{"id", "effect_bomb"}}), Value::map({{"id", "effect_super"}})});
  const LevelRequirement goals[] = {
      goal({{"type", "stone"}, {"stone", "red"}, {"count", 10}}),
      goal({{"type", "ink_element"}, {"count", 10}}),
      goal({{"type", "water"}, {"count", 10}}),
      goal({{"type", "blocker"}, {"subType", "destroySand"}, {"count", 10}}),
      goal({{"type", "blocker"}, {"subType", "destroyNet"}, {"count", 10}}),
      goal({{"type", "bonus"}, {"count", 10}, {"effects", effects}}),
      goal({{"type", "bonus_bonus"}, {"subType", "lineLine"}, {"count", 10}}),
      goal({{"type", "column"}, {"count", 10}}),
      goal({{"type", "flower_levels"}, {"count", 10}}),
      goal({{"type", "motion_stone"}, {"subType", "effect_claw"}, {"count", 10}}),
      goal({{"type", "rune"}, {"stone", "rune_claw"}, {"count", 10}}),
  };
  // The counters these goals could read, and every key any of them names:
  // each is noise for the goals that do not name it.
  std::vector<std::string> all = {"red", "blue", "ink_element", "ink_element_destroy", "water", "water_destroy",
                                  "destroySand", "destroySand_destroy", "destroyNet", "effect_bomb", "effect_super",
                                  "lineLine", "column_destroy", "flower_decrement", "effect_claw", "rune_claw",
                                  "scores", "has_moves", "move_count"};
  // A first pass adds the keys the checkers name to the list written by hand, so a key missing
  // there still becomes noise for the other goals. Duplicates do no harm. The views are copied
  // into strings here.
  for (const LevelRequirement& g : goals) {
    std::vector<std::string_view> keys;
    ASSERT_TRUE(c[g.getType()].judgedByKeys(g, keys)) << g.getType();
    for (std::string_view key : keys) all.emplace_back(key);
  }
  for (const LevelRequirement& g : goals) {
    auto& checker = c[g.getType()];
    const std::string name = g.getType() + "/" + g.getSubType().value_or("");
    std::vector<std::string_view> keys;
    checker.judgedByKeys(g, keys);
    LevelCounter counter;
    // Each counter starts at 3, below the target of 10, so that both a fall and a rise of a
    // counter can show in the answers.
    for (const std::string& key : all) counter.setCounterValue(key, 3);
    const auto answers = [&] {
      return std::make_tuple(checker.isComplete(g, counter), checker.progress(g, counter), checker.count(g, counter));
    };
    const auto before = answers();
    for (const std::string& key : all) {
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
      // One value lies below the start and one above the target: a counter read in secret could
      // stay hidden if it were moved in one direction only.
      for (const int value : {0, 100}) {
        counter.setCounterValue(key, value);
        EXPECT_EQ(answers(), before) << name << " reads " << key;
      }
      // Put back so that the next key is tried alone against the same starting point.
      counter.setCounterValue(key, 3);
    }
    for (std::string_view key : keys) {
      // Taking a named key from 3 to 0 must change at least one of the three answers: for the red
      // stone goal the count falls from 3 to 0 and the progress from 0.3 to 0.
      counter.setCounterValue(key, 0);
      EXPECT_NE(answers(), before) << name << " names " << key << " without reading it";
      counter.setCounterValue(key, 3);
    }
  }
}
