/*
 * Runs the computer opponent's turns on small drawn boards and checks frame numbers, the hand's
 * animations, counters and log lines. A move test raises bossAIMove, adds a BossAIMoveAction at
 * delay 0 and plays frames until the result shows or a fixed number has passed; the move comes
 * from boss.answer, and without that call the scripted analysis has none. The bonus and health
 * tests add their own action to the same timeline. Board, settings and script have to be in place
 * before the action is added. The frame figures fit a timeline of 100 frames a second.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/MemoryLog.h"
#include "foundation/events/EventDispatcher.h"
#include "tests/vantrel/components/LogCapture.h"
#include "vantrel/boss/BossFixture.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/state/StateDescription.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/timeline/actions/BlockersUpdateBossHealthAction.h"
#include "vantrel/game/timeline/actions/BossAIBonusAction.h"
#include "vantrel/game/timeline/actions/BossAIMoveAction.h"
#include "vantrel/game/timeline/actions/BossAISwipeAction.h"
#include "vantrel/game/timeline/actions/view/BossAIStartMoveStateViewAction.h"

namespace bosstest {
namespace {

using timeline::actions::BossAIMoveAction;

// Plays frame by frame until the condition holds; the frame in which it came
// to hold (the current one when it holds already).
int frameWhen(Level& level, const std::function<bool()>& done, int limit = 1000) {
  int frame = level.timeline->currentFrame();
  for (int i = 0; i < limit && !done(); ++i) {
    // Read before the frame is played, so the result names the frame whose actions made the
    // condition true and not the one after it.
    frame = level.timeline->currentFrame();
    level.timeline->playNextFrame();
  }
  // A condition that never holds ends at the limit with -1, so a stuck action fails the caller's
  // comparison instead of hanging the test.
  return done() ? frame : -1;
}

// A swap of R(0,0) with G(1,0) lines up three reds.
BossLevel drawn() { return BossLevel({"RGRR", "GBYB", "YGBY", "BYGB"}); }

TEST(BossMove, DelaysFollowTheTableInTimelineFrames) {
  struct Case {
    const char* name;
    bool speedUp;
    float analysis;
    int toMove, toHand, toSwap;  // frames: analysis start → move, move → hand, move → swap
  };
  // An analysis of 1.4 s is already past the one-second minimum, so the move follows in the same
  // frame; one of 0.3 s leaves 0.7 s, which is 70 frames. Hand and swap both count from the move:
  // in the second row they come 150 and 270 frames after the start. Sped up, the same 0.3 s
  // analysis waits only 6 frames.
  const Case cases[] = {
      {"a long analysis moves at once", false, 1.4f, 0, 80, 200},
      {"a short analysis waits out the second", false, 0.3f, 70, 80, 200},
      {"sped up", true, 0.3f, 6, 6, 30},
  };
  for (const Case& c : cases) {
    BossLevel boss = drawn();
    Level& level = boss.level;
    boss.opponent().settings->speedUp = c.speedUp;
    boss.hints().analysis = c.analysis;
    boss.answer(0, 0, Direction::RIGHT);
    // The pointer is taken before the swap and follows the stone itself, so its posX turning 1
    // marks the frame of the swap.
    GameStonePtr red = level.stone(0, 0);
    level.field->bossAIMove = true;
    const int start = level.timeline->currentFrame();
    level.timeline->addAction(std::make_shared<BossAIMoveAction>(), 0);
    const int moved = frameWhen(level, [&] { return level.counter()->getValue(LevelCounter::AI_MOVE_COUNT) == 1; });
    const int swapped = frameWhen(level, [&] { return red->posX() == 1; });
    EXPECT_EQ(moved - start, c.toMove) << c.name;
    EXPECT_EQ(swapped - moved, c.toSwap) << c.name;
    // This must be an ASSERT: the lines below read states[0], which does not exist if the hand was
    // never set.
    ASSERT_EQ(boss.screen.hand->states.size(), 1u) << c.name;
    EXPECT_EQ(boss.screen.hand->states[0].first, "swipe_right_boss") << c.name;
    EXPECT_EQ(boss.screen.hand->states[0].second - moved, c.toHand) << c.name;
    EXPECT_FALSE(level.field->bossAIMove) << c.name;
    EXPECT_EQ(level.timeline->currentMode(), 1) << "the opponent's cycle; " << c.name;
    // Plays on past the swap so that the hand has time to stop. A move that was carried out must
    // not also call returnToUserControl, hence the zero below.
    level.play(300);
    EXPECT_GE(boss.screen.hand->stops, 1) << c.name;
    EXPECT_EQ(boss.opponent().returned, 0) << c.name;
  }
}

TEST(BossMove, TheHandNamesItsAnimationByTheMovesDirection) {
  BossLevel boss = drawn();
  timeline::actions::view::BossAIStartMoveStateViewAction view(nullptr);
  // The null entry stands for a move without a direction, which the hand shows as a tap.
  const std::pair<const Direction*, const char*> cases[] = {
      {Direction::TOP, "swipe_up_boss"},     {Direction::RIGHT, "swipe_right_boss"},
      {Direction::LEFT, "swipe_left_boss"},  {Direction::BOTTOM, "swipe_down_boss"},
      {nullptr, "tap"},
  };
  for (const auto& [direction, name] : cases) EXPECT_EQ(view.directionToHandDirection(direction), name);
}

TEST(BossMove, ASwipeExplodesAfterItsChainIsDrawn) {
  EXPECT_FLOAT_EQ(timeline::actions::BossAISwipeAction::explodeDelay(5, true), 0.5f);
  EXPECT_FLOAT_EQ(timeline::actions::BossAISwipeAction::explodeDelay(5, false), 4.6f);
}

TEST(BossMove, AnAnalysisWithoutAMoveGivesTheTurnBack) {
  BossLevel boss = drawn();
  Level& level = boss.level;
  level.field->bossAIMove = true;
  // The log is one shared instance that still holds the lines of earlier tests, so only lines from
  // this mark on are counted.
  const std::size_t mark = foundation::MemoryLog::instance().lines().size();
  // No answer was scripted, so getBestCombination returns null. The action has to give the turn
  // back exactly once, lower bossAIMove and leave the move counter at 0.
  level.timeline->addAction(std::make_shared<BossAIMoveAction>(), 0);
  level.play(300);
  EXPECT_EQ(boss.opponent().returned, 1);
  EXPECT_FALSE(level.field->bossAIMove);
  EXPECT_EQ(level.counter()->getValue(LevelCounter::AI_MOVE_COUNT), 0);
  const auto& lines = foundation::MemoryLog::instance().lines();
  int logged = 0;
  for (std::size_t i = mark; i < lines.size(); ++i)
    logged += lines[i].find("the opponent's analysis found no move") != std::string::npos;
  // Exactly one line in 300 frames also shows that the action does not repeat its empty-handed
  // ending frame after frame.
  EXPECT_EQ(logged, 1);
}

TEST(BossMove, AnIceCreamThatMergesInPlaceShowsNoHandAndStaysPut) {
  BossLevel boss = drawn();
  Level& level = boss.level;
  auto cream = std::make_shared<GameStone>(StoneType::ICE_CREAM, 0, 0);
  // Both stones are replaced before boss.answer, which builds its combination from the stone then
  // lying at (0, 0); called earlier, it would name the red stone that the ice cream displaces.
  level.field->table()->putStone(0, 0, cream);
  level.field->table()->putStone(1, 0, std::make_shared<GameStone>(StoneType::LOCK, 1, 0));
  GameStonePtr lock = level.stone(1, 0);
  boss.answer(0, 0, Direction::RIGHT);
  level.field->bossAIMove = true;
  level.timeline->addAction(std::make_shared<BossAIMoveAction>(), 0);
  // Only the playing matters here and the frame is ignored: the flag drops once the action has
  // dealt with the move.
  frameWhen(level, [&] { return !level.field->bossAIMove; });
  EXPECT_EQ(cream->posX(), 0);
  EXPECT_EQ(lock->posX(), 1);
  EXPECT_EQ(level.timeline->currentMode(), 1);
  EXPECT_TRUE(boss.screen.hand->states.empty());
  // The merge still counts as the opponent's move although neither stone changed its place and no
  // hand was shown.
  EXPECT_EQ(level.counter()->getValue(LevelCounter::AI_MOVE_COUNT), 1);
}

TEST(BossBonus, TheBonusExplodesItsTargetsOrOnlyResetsTheHero) {
  for (bool targets : {true, false}) {
    BossLevel boss = drawn();
    Level& level = boss.level;
    // With a LOCK in every cell the bonus finds nothing to explode, which is the second half of
    // the test.
    if (!targets)
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) level.field->table()->putStone(x, y, std::make_shared<GameStone>(StoneType::LOCK, x, y));
    std::vector<std::string> heard;
    // The cast holds only because this listener is registered for HeroEvent::PLAY alone; the idle
    // event has a listener of its own that never looks at the event's type.
    auto hero = foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
      heard.push_back(static_cast<events::HeroEvent&>(e).stateDescription()->animationToPlay);
    });
    auto idle = foundation::events::EventListener::lambda([&](foundation::events::Event&) { heard.push_back("removeIdle"); });
    level.wiring.dispatcher->addEventListener(events::HeroEvent::PLAY, hero);
    level.wiring.dispatcher->addEventListener("removeIdleForBonusSpawn", idle);
    level.timeline->addAction(std::make_shared<timeline::actions::BossAIBonusAction>(3), 0);
    int exploded = 0;
    // Stops one frame short of 0.6 s, which is frame 60; the three frames played after the first
    // check carry the timeline past it.
    level.play(59);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) exploded += level.stone(x, y)->isDestroyed();
    EXPECT_EQ(exploded, 0) << "nothing explodes before 0.6 s; targets " << targets;
    level.play(3);
    // A stone whose lockFall is set counts as hit even if it is not destroyed yet. The sum
    // continues from the first check, which expects 0.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) exploded += level.stone(x, y)->isDestroyed() || level.stone(x, y)->lockFall;
    if (targets) {
      EXPECT_GE(exploded, 3);
      EXPECT_EQ(heard, std::vector<std::string>{hero::HeroState::SPAWN_BONUS->animationToPlay});
    } else {
      EXPECT_EQ(exploded, 0);
      EXPECT_EQ(heard, (std::vector<std::string>{"removeIdle", hero::HeroState::IDLE->animationToPlay}));
    }
    // Both listeners write to heard, which dies before the level does at the end of this pass, so
    // they are taken off first.
    level.wiring.dispatcher->removeEventListener(events::HeroEvent::PLAY, hero);
    level.wiring.dispatcher->removeEventListener("removeIdleForBonusSpawn", idle);
  }
}

TEST(BossHealth, OnlyActiveSpreadingGoalsHealTheBoss) {
  struct Case {
    const char* name;
    const char* typeFill;
    const char* goalType;
    bool active;
    bool bossLevel;
    int healed;  // the boss goal's extra count
  };
  // Each row after the first changes one condition of the healing row, except the last, which
  // keeps fill and goal type equal but uses a type that does not spread.
  const Case cases[] = {
      {"water on an active water goal", "water", "water", true, true, 7},
      {"an inactive goal", "water", "water", false, true, 0},
      {"not a boss-fight level", "water", "water", true, false, 0},
      {"another kind of fill", "ink_element", "water", true, true, 0},
      {"a goal that spreads nothing", "stone", "stone", true, true, 0},
  };
  for (const Case& c : cases) {
    BossLevel boss = drawn();
    Level& level = boss.level;
    auto goal = std::make_shared<requirements::LevelRequirement>();
    goal->type = c.goalType;
    // The goal's damage is the amount the boss gains for a stone: one water stone on an active
    // goal adds 7 to the boss goal and 1 to the water goal itself.
    goal->updateDamage(7);
    boss.boss().bossLevel = c.bossLevel;
    if (c.active) boss.boss().goals.push_back(goal);
    auto water = std::make_shared<GameStone>(StoneType::WATER, 2, 2);
    level.field->table()->putStone(2, 2, water);
    level.timeline->addAction(std::make_shared<timeline::actions::BlockersUpdateBossHealthAction>(
                                  c.typeFill, std::vector<GameStonePtr>{water}),
                              0);
    // No frame is played before these checks, so the action must have done its work by the time
    // addAction returns.
    EXPECT_EQ(boss.boss().bossGoal->getCount(), c.healed) << c.name;
    EXPECT_EQ(goal->getCount(), c.healed ? 1 : 0) << c.name;
  }
}

}  // namespace
}  // namespace bosstest

namespace bosstest {
namespace {

TEST(BossMove, AnAnalysisThatCannotStartStillAnswersAndTheTurnReturns) {
  // A board without a copy to play on: the analysis must answer at once,
  // or the move action waits for ever with the board locked.
  LogCapture log;
  // The second argument keeps the level's own hint manager, so boss.hints() and boss.answer()
  // would throw here and the test asks the factory instead.
  BossLevel boss({"RGRR", "GBYB", "YGBY", "BYGB"}, true);
  Level& level = boss.level;
  level.field->bossAIMove = true;
  level.timeline->addAction(std::make_shared<BossAIMoveAction>(), 0);
  // A single frame has to be enough for the failed analysis to answer and for the turn to return.
  level.timeline->playNextFrame();
  EXPECT_FALSE(level.factory->bossAIHintManager->getBestCombination());
  EXPECT_FALSE(level.factory->bossAIHintManager->analyzing());
  EXPECT_EQ(boss.opponent().returned, 1);
  EXPECT_FALSE(level.field->bossAIMove);
  EXPECT_EQ(log.count("could not start"), 1);
  // Plays on to make sure that no late move is counted after the turn has gone back.
  level.play(300);
  EXPECT_EQ(level.counter()->getValue(LevelCounter::AI_MOVE_COUNT), 0);
}

}  // namespace
}  // namespace bosstest
