/*
 * Tests how a level's status is judged and how the level then ends. The status tests write
 * counters by hand and ask the completion controller: 0 means play goes on, 1 a win, negative
 * values a loss and 3 a win held back by a chest. The goal tests cover remembered completions,
 * freezing and look-ups by name. The end tests start the game and a cycle, mark an explosion where
 * one is needed, and play single frames to see which events come and when. The repository and the
 * opponent double are shared by the whole process, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/misc/JsonExtension.h"
#include "vantrel/cycle/CycleFixture.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/controllers/ShuffleController.h"
#include "vantrel/graphics/FlyToPanelData.h"

namespace cycletest {
namespace {

using foundation::Value;

// Has static storage, so the array behind the list stays alive for every test that passes it on.
const std::initializer_list<std::string> BOARD = {"????", "????", "????", "????"};

TEST(LevelStatus, GoalsMovesAndShufflesGiveTheStatus) {
  struct Case {
    const char* name;
    int red, granted, made;
    bool noMoves;
    int status;
  } cases[] = {
      {"playing", 1, 10, 3, false, 0},
      {"goal done with moves left", 3, 10, 3, false, 1},
      {"goal done by the last move", 3, 10, 10, false, 1},
      {"out of moves", 2, 10, 10, false, -1},
      {"no move even after a shuffle", 2, 10, 3, true, -2},
      {"goals decide before the missing moves", 3, 10, 3, true, 1},
  };
  for (const Case& c : cases) {
    // A new level for each case, because a goal once complete is remembered and would carry a win
    // into the next case.
    Level level(BOARD, {stoneGoal("red", 3)});
    level.moves(c.granted, c.made);
    level.counter->setCounterValue("red", c.red);
    // This flag is kept beside the counter's values, not among them.
    level.counter->noAvailableMoves(c.noMoves);
    EXPECT_EQ(level.complete->getStatus(), c.status) << c.name;
    // The field must give the same answer as the controller.
    EXPECT_EQ(level.field->isLevelEnd(), c.status) << c.name;
  }
}

TEST(LevelStatus, TutorialAndCycleLockHoldTheLevelInPlay) {
  Level level(BOARD, {stoneGoal("red", 3)});
  // Five of five moves with the goal open would be -1, which both holds have to hide.
  level.moves(5, 5);
  level.timeline->tutorial = true;
  EXPECT_EQ(level.complete->getStatus(), 0);
  // Lowered before the lock is set, so the second 0 can come from the lock alone.
  level.timeline->tutorial = false;
  level.complete->lockForOnceCycle();
  EXPECT_EQ(level.complete->getStatus(), 0);
  // The next cycle-end step runs whatever the status and ends the lock.
  EXPECT_TRUE(level.complete->doExecuteCycleEnd("CASCADE_END", 0));
  // The lock lifts the condition on the status, not the one on the step: a user move is still
  // refused.
  EXPECT_FALSE(level.complete->doExecuteCycleEnd("USER_MOVE", 0));
  level.complete->executeCycleEndMechanic();
  EXPECT_EQ(level.complete->getStatus(), -1);
}

TEST(LevelStatus, AScoreGoalWaitsForTheMovesUnlessThreeStars) {
  Level level(BOARD, {Value::map({{"type", "scores"}, {"count", 100}}), stoneGoal("red", 1)});
  level.counter->setCounterValue("red", 1);
  level.counter->setCounterValue("scores", 150);
  level.moves(10, 4);
  // Both goals are met, 150 of 100 and 1 of 1, yet six moves are left, so the score goal holds the
  // win back.
  EXPECT_EQ(level.complete->getStatus(), 0);
  level.moves(10, 10);
  EXPECT_EQ(level.complete->getStatus(), 1);
  auto* repository = vantrel::domain::M3Repository::getInstance();
  repository->currentLevelStar = 3;
  // Back to six moves left, so the win has to come from the three stars.
  level.moves(10, 4);
  EXPECT_EQ(level.complete->getStatus(), 1);
  // The repository is one instance for the whole process; three stars left here would change the
  // score goals of later tests.
  repository->currentLevelStar = 0;
}

TEST(LevelStatus, AWaitingChestHoldsTheEnd) {
  Level level(BOARD, {stoneGoal("red", 1)});
  level.counter->setCounterValue("red", 1);
  level.moves(10, 4);
  WaitingChest::waiting = true;
  // With the goal met and moves left this would be 1; the chest turns it into 3 until it stops
  // waiting.
  EXPECT_EQ(level.complete->getStatus(), 3);
  WaitingChest::waiting = false;
  EXPECT_EQ(level.complete->getStatus(), 1);
}

TEST(LevelStatus, DarknessWithoutLightEndsTheLevelAtOnce) {
  const std::string dark(CellColor::DARKNESS->nameColor());
  const std::string light(CellColor::LIGHT->nameColor());
  Level level(BOARD, {Value::map({{"type", "cell_color"}, {"subType", dark}, {"count", 5}}),
                      stoneGoal("red", 2)});
  // Eight moves stay left throughout, so no status below comes from running out of them.
  level.moves(10, 2);
  level.counter->setCounterValue(dark, 5);
  level.counter->setCounterValue(light, 1);
  // The darkness goal is met at 5 of 5, but one light cell keeps the level going while red is
  // open.
  EXPECT_EQ(level.complete->getStatus(), 0);
  level.counter->setCounterValue(light, 0);
  EXPECT_EQ(level.complete->getStatus(), -1) << "the red goal is still open";
  // With no light left the remaining goal decides the result: red at 0 of 2 lost, at 2 of 2 it
  // wins.
  level.counter->setCounterValue("red", 2);
  EXPECT_EQ(level.complete->getStatus(), 1);
}

TEST(LevelStatus, TheOpponentWinsWithOrWithoutAContinue) {
  const std::string dark(CellColor::DARKNESS->nameColor());
  struct Case {
    const char* name;
    Value opponentGoal;
    const char* key;
    int status;
  } cases[] = {
      {"stones: no continue", stoneGoal("red", 2), "red", -3},
      {"colour: the player may go on", Value::map({{"type", "cell_color"}, {"subType", dark}, {"count", 2}}),
       dark.c_str(), -1},
  };
  for (const Case& c : cases) {
    // Set before the level is built, so the opponent is present from the first question on.
    Opponent::present = true;
    Opponent::counter = std::make_shared<LevelCounter>();
    // Completions are remembered per counter id, so the opponent's must differ from the player's.
    Opponent::counter->uniqueID = "opponent";
    // The opponent's goals are nested in the boss_ai goal; listed beside the blue one they would
    // be the player's.
    Level level(BOARD, {stoneGoal("blue", 5), Value::map({{"type", "boss_ai"},
                                                          {"bossSettings", Value::map({{"requirements",
                                                                                        Value::array({c.opponentGoal})}})}})});
    level.moves(10, 1);
    // The player still has light cells of its own.
    level.counter->setCounterValue(CellColor::LIGHT->nameColor(), 1);
    // Neither side is done: blue stands at 0 of 5, the opponent's goal at 0 of 2.
    EXPECT_EQ(level.complete->getStatus(), 0) << c.name;
    // Written to the opponent's counter alone. The player still has nine moves and a light cell,
    // so the loss can come from nothing but the opponent's finished goal.
    Opponent::counter->setCounterValue(c.key, 2);
    EXPECT_EQ(level.complete->getStatus(), c.status) << c.name;
    // False searches the opponent's goals, true the player's.
    EXPECT_EQ(level.complete->getRequirmentByType(c.key, false) != nullptr, true) << c.name;
    // A new Level does not reset these, so without this later tests would meet an opponent.
    Opponent::present = false;
    Opponent::counter.reset();
  }
}

// The status is kept between calls while nothing it reads changes: every
// change below must show in the next answer. With an open opponent's goal
// the whole judgement is never kept, and each goal whose inputs stand
// answers as it did: the same changes must show there too.
TEST(LevelStatus, TheStatusFollowsEachThingItReadsBetweenCalls) {
  for (const bool opponent : {false, true}) {
    SCOPED_TRACE(opponent ? "with an opponent" : "alone");
    std::vector<Value> goals = {stoneGoal("red", 3), Value::map({{"type", "scores"}, {"count", 100}})};
    if (opponent) {
      Opponent::present = true;
      Opponent::counter = std::make_shared<LevelCounter>();
      Opponent::counter->uniqueID = "opponent";
      // Green is not counted in this test, so the opponent's goal stays open at 0 of 5 and does
      // not decide the status.
      goals.push_back(Value::map(
          {{"type", "boss_ai"},
           {"bossSettings", Value::map({{"requirements", Value::array({stoneGoal("green", 5)})}})}}));
    }
    Level level(BOARD, goals);
    auto& red = *level.goals().front();
    auto* repository = vantrel::domain::M3Repository::getInstance();
    repository->currentLevelStar = 0;
    level.moves(10, 4);
    level.counter->setCounterValue("scores", 150);
    level.counter->setCounterValue("red", 2);
    // Red stands at 2 of 3 and the score at 150 of 100, with six moves left.
    ASSERT_EQ(level.complete->getStatus(), 0);
    // Each step starts from the state the one before left, so their order matters.
    struct Step {
      const char* name;
      std::function<void()> change;
      int status;
    } steps[] = {
        {"a key no goal reads", [&] { level.counter->setCounterValue("blue", 9); }, 0},
        {"the goal reached, the score waits for the moves", [&] { level.counter->setCounterValue("red", 3); }, 0},
        {"three stars", [&] { repository->currentLevelStar = 3; }, 1},
        {"the goal's counter falling after completion", [&] { level.counter->setCounterValue("red", 1); }, 1},
        {"fewer stars", [&] { repository->currentLevelStar = 0; }, 0},
        {"the last move made", [&] { level.moves(10, 10); }, 1},
        {"a move given", [&] { level.moves(11, 10); }, 0},
        {"the completion forgotten below the goal",
         [&] {
           // Three stars lift the score goal's wait, which leaves red to decide: at 2 of 3 and
           // with its completion forgotten, it is open again.
           repository->currentLevelStar = 3;
           level.counter->setCounterValue("red", 2);
           level.complete->resetChecker(*level.counter, red);
         },
         0},
        {"the goal's count lowered in play", [&] { red.addCountAdd(-1); }, 1},
        {"the count back, the completion forgotten",
         [&] {
           // The step before completed the goal at 2 of 2. Raising the count back to 3 is not
           // enough, since a remembered completion would still answer.
           red.addCountReset();
           level.complete->resetChecker(*level.counter, red);
         },
         0},
        {"reached while frozen",
         [&] {
           // Frozen before the count reaches 3, so no completion can be remembered; the next step
           // thaws the goal without touching the counter and gets the win.
           level.complete->freezeRequirement(red);
           level.counter->setCounterValue("red", 3);
         },
         0},
        {"thawed", [&] { level.complete->unfreezeRequirement(red); }, 1},
    };
    for (const Step& step : steps) {
      step.change();
      EXPECT_EQ(level.complete->getStatus(), step.status) << step.name;
      // The first answer follows the change, the second may be a kept one; both must be right.
      EXPECT_EQ(level.complete->getStatus(), step.status) << step.name << ", asked again";
    }
    // The stars and the opponent outlive the level, so they are cleared before the next round and
    // the next test.
    repository->currentLevelStar = 0;
    Opponent::present = false;
    Opponent::counter.reset();
  }
}

TEST(GoalCompletion, StaysCompleteUntilForgottenAndAFrozenGoalNeverCompletes) {
  Level level(BOARD, {stoneGoal("red", 3)});
  auto& goal = *level.goals().front();
  level.moves(10, 1);
  level.counter->setCounterValue("red", 3);
  // A null counter means the level's own counter.
  EXPECT_TRUE(level.complete->checkRequirementComplete(goal, nullptr, false));
  EXPECT_EQ(CountingMirror::updates, 1) << "mirror stones follow a goal that completes";
  level.counter->setCounterValue("red", 1);
  // Red has fallen to 1 of 3, but the completion is remembered, and the mirrors are not refreshed
  // a second time.
  EXPECT_TRUE(level.complete->checkRequirementComplete(goal, nullptr, false));
  EXPECT_EQ(CountingMirror::updates, 1);
  EXPECT_EQ(level.complete->getCount(goal, nullptr), 3) << "the count reached at completion";
  // Another counter remembers its own completions.
  LevelCounter other;
  other.uniqueID = "other";
  // This counter has no red stones, and the completion remembered for the level's counter must not
  // answer for it.
  EXPECT_FALSE(level.complete->checkRequirementComplete(goal, &other, false));

  // Once forgotten, the goal is judged by the present value again, 1 of 3.
  level.complete->resetChecker(*level.counter, goal);
  EXPECT_FALSE(level.complete->checkRequirementComplete(goal, nullptr, false));
  EXPECT_EQ(level.complete->getStatus(), 0);

  level.counter->setCounterValue("red", 3);
  // Nothing asks about the goal between reaching 3 and the freeze, so no earlier completion can
  // answer for it.
  level.complete->freezeRequirement(goal);
  EXPECT_FALSE(level.complete->checkRequirementComplete(goal, nullptr, false));
  EXPECT_EQ(level.complete->getStatus(), 0);
  level.complete->unfreezeRequirement(goal);
  EXPECT_EQ(level.complete->getStatus(), 1);
}

// A goal's names are its type, its stone, its subtype and the ids of its effects. "line" belongs
// to goals 1 and 3 and finds 1, while "red" belongs to 0 and 2 and finds 0.
TEST(GoalQuestions, AGoalIsFoundByAnyOfItsNamesTheFirstGoalWinning) {
  const std::string bomb(vantrel::game::StoneEffect::BOMB->name());
  Level level(BOARD, {stoneGoal("red", 3),
                      Value::map({{"type", "bonus"},
                                  {"subType", "line"},
                                  {"effects", Value::array({Value::map({{"id", bomb}})})},
                                  {"count", 2}}),
                      stoneGoal("red", 5), Value::map({{"type", "ice"}, {"subType", "line"}, {"count", 4}})});
  const auto& goals = level.goals();
  struct Case {
    std::string name;
    int goal;  // -1: none
  } cases[] = {{"stone", 0}, {"red", 0}, {"bonus", 1}, {"line", 1}, {bomb, 1}, {"ice", 3},
               // Misses: as long as a name and with its first letter ("rex"), shorter, empty.
               {"blue", -1}, {"rex", -1}, {"re", -1}, {"", -1}};
  // Twice: the second round reads what the first one built.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      // Compares pointers, so the other red goal would not pass for the first.
      EXPECT_EQ(level.complete->getRequirmentByType(c.name, true), c.goal < 0 ? nullptr : goals[c.goal])
          << c.name << " round " << round;
    }
  }
}

TEST(GoalQuestions, ADestroyedStoneFliesToItsGoalWhileTheGoalIsOpen) {
  // The first row has red stones at x 0 to 2 and a green one at 3, which no goal asks for.
  Level level({"RRRG", "????", "????", "????"}, {stoneGoal("red", 3)});
  ASSERT_TRUE(level.complete->playerGoalsFixed());
  Exploder& exploder = *level.factory->exploder;
  // Explodes the stone at x in the first row and returns the goals its fly effects point to. The
  // stone is used up, so each x is asked once.
  const auto flights = [&](int x) {
    auto explosion = exploder.createExplosion(level.field->getStone(x, 0), ExplosionEffect::NONE);
    exploder.explodeStone(explosion, false);
    std::vector<const requirements::LevelRequirement*> goals;
    for (const auto& fly : explosion->flyEffects()) goals.push_back(fly->requirement.get());
    return goals;
  };
  using Goals = std::vector<const requirements::LevelRequirement*>;
  // Asked again for the same kinds: the answers kept by name must still
  // follow the goal's completion.
  EXPECT_EQ(flights(3), Goals{});
  EXPECT_EQ(flights(0), Goals{level.goals()[0].get()});
  EXPECT_EQ(flights(1), Goals{level.goals()[0].get()});
  // Set by hand to complete the goal, so the last red stone has nowhere to fly.
  level.counter->setCounterValue("red", 3);
  EXPECT_EQ(flights(2), Goals{});
}

TEST(GoalQuestions, StoneKindsMissingCountsAndLookups) {
  Level level(BOARD, {stoneGoal("red", 3), Value::map({{"type", "ice"}, {"count", 4}}),
                      Value::map({{"type", "moves"}, {"count", 20}})});
  level.moves(20, 1);
  level.counter->setCounterValue("red", 1);
  // Red still lacks two of its three; blue is in no goal.
  EXPECT_TRUE(level.complete->stoneActive("red"));
  EXPECT_FALSE(level.complete->stoneActive("blue"));
  EXPECT_TRUE(level.complete->stoneCheckers().count("ice"));
  // Stone and ice have checkers, the moves goal has none, hence two for three goals.
  EXPECT_EQ(level.complete->getStoneCheckers(level.goals()).size(), 2u);
  EXPECT_TRUE(level.complete->hasRequirment("stone", std::string("red")));
  EXPECT_FALSE(level.complete->hasRequirment("stone", std::string("blue")));
  EXPECT_EQ(level.complete->getRequirmentByType("red", true), level.goals()[0]);
  EXPECT_EQ(level.complete->getRequirmentByType("ice", true), level.goals()[1]);
  // The same name finds nothing among the opponent's goals, as this level has none.
  EXPECT_EQ(level.complete->getRequirmentByType("ice", false), nullptr);
  EXPECT_EQ(level.complete->simpleRequirements().size(), 2u);

  Value missed = vantrel::misc::JsonExtension::jsonToDictionary(level.complete->getMissedJson());
  // What is missing is the goal less the count: 3 - 1 = 2 for red, 4 - 0 = 4 for ice. The moves
  // goal is left out.
  EXPECT_EQ(missed["red"].toInt(), 2);
  EXPECT_EQ(missed["ice"].toInt(), 4);
  EXPECT_TRUE(missed["moves"].isNone());

  level.counter->setCounterValue("red", 3);
  EXPECT_FALSE(level.complete->stoneActive("red"));
}

// The frame of the last explosion locks the board; at the cascade end the
// level is either played out as bonuses or ends 0.3 s later.
TEST(LevelEnd, ALostLevelFailsThirtyFramesAfterTheCascadeEnds) {
  Level level(BOARD, {stoneGoal("red", 30)});
  // The single move is spent by startCycle, so the cascade ends with no moves left and the goal
  // open.
  level.moves(1, 0);
  level.timeline->startGame();
  // The game start's hint analysis holds the clock until its first
  // candidate has gone to the board copy.
  level.frames(2);
  level.timeline->startCycle(0);
  EXPECT_EQ(level.counter->getValue(LevelCounter::MOVE_COUNT), 1);
  // An explosion ran in the coming frame; nothing else holds the cycle.
  level.timeline->explodeActionsExecuted = 1;
  level.frames(1);
  // The board is locked in the very frame of the explosion, well before the level fails.
  EXPECT_TRUE(level.locked("DEFAULT"));
  auto cascades = level.events("CASCADE_COMPLETE");
  ASSERT_EQ(cascades.size(), 1u);
  EXPECT_FALSE(level.complete->cycleEndArmed());
  // Filed 0.3 s after the pass, which ran once the frame had been played.
  level.frames(30);
  EXPECT_TRUE(level.events("levelFail").empty());
  level.frames(1);
  auto fails = level.events("levelFail");
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_EQ(fails[0].data.toInt(), -1);
  // The events lie 30 frames apart although 31 were played since: the first 30 bring nothing, the
  // next one sends the failure.
  EXPECT_EQ(fails[0].frame - cascades[0].frame, 30);
  EXPECT_TRUE(level.events("levelComplete").empty());
  // Stays false for a lost level, since it tells of the bonus play-out that a win starts.
  EXPECT_FALSE(level.complete->executed());
}

TEST(LevelEnd, AWonLevelStartsTheBonusPlayOut) {
  Level level(BOARD, {stoneGoal("red", 2)});
  level.moves(10, 0);
  level.timeline->startGame();
  // The game start's hint analysis holds the clock until its first
  // candidate has gone to the board copy.
  level.frames(2);
  level.timeline->startCycle(0);
  // The goal is met after the cycle has begun and before its first frame, so the cascade end
  // already finds a win with moves left.
  level.counter->setCounterValue("red", 2);
  level.timeline->explodeActionsExecuted = 1;
  level.frames(1);
  EXPECT_TRUE(level.locked("DEFAULT"));
  EXPECT_EQ(level.events("CASCADE_COMPLETE").size(), 1u);
  EXPECT_TRUE(level.complete->executed());
  // Twice the delay after which a lost level fails, so a failure on its way would show.
  level.frames(60);
  EXPECT_TRUE(level.events("levelFail").empty());
  // The play-out ends the level itself; the board stays locked meanwhile.
  EXPECT_TRUE(level.locked("DEFAULT"));
}

TEST(LevelEnd, NothingEndsWhileTheLevelIsPlayedOrWithoutAnExplosion) {
  Level level(BOARD, {stoneGoal("red", 30)});
  level.moves(10, 0);
  level.timeline->startGame();
  level.timeline->startCycle(0);
  level.timeline->explodeActionsExecuted = 1;
  level.frames(1);
  // The explosion ran, but the status is 0, so no ending is waiting.
  EXPECT_FALSE(level.complete->cycleEndArmed());
  level.playCycle();
  EXPECT_FALSE(level.locked("DEFAULT"));
  // Out of moves now, but no explosion has run since.
  level.moves(1, 1);
  // The status would now be a loss, and 50 frames exceed the delay of 30, yet nothing may end
  // without an explosion to bring on the cascade end.
  level.frames(50);
  EXPECT_FALSE(level.complete->cycleEndArmed());
  EXPECT_TRUE(level.events("levelFail").empty());
}

TEST(LevelEnd, NoMoveAfterAShuffleEndsTheLevelInTheSamePass) {
  // Two by two: no line of three can ever stand.
  Level level({"??", "??"}, {stoneGoal("red", 30)});
  level.moves(10, 0);
  level.timeline->startGame();
  level.timeline->startCycle(0);
  // No explosion is marked here: a single frame is enough to try the shuffle, find no move and
  // raise the flag.
  level.frames(1);
  EXPECT_TRUE(level.counter->noAvailableMoves());
  EXPECT_EQ(level.events("shuffleAnalitics").size(), 1u);
  // Thirty frames of delay and the one that sends the failure, as for a level out of moves.
  level.frames(31);
  auto fails = level.events("levelFail");
  ASSERT_EQ(fails.size(), 1u);
  // Moves are still left, so the reason is the missing move, -2, and not -1.
  EXPECT_EQ(fails[0].data.toInt(), -2);
}

}  // namespace
}  // namespace cycletest
