/*
 * Runs explosion actions on a small board and reads stones, cells, counters and locks between
 * frames. An action added with delay 0 has already run when addAction returns, so the expectations
 * right after it see the hit itself, and play or playTo then brings on the deferred part, such as
 * the removal of the stone. The local explode() is the usual way in: the exploder makes an
 * Explosion, the factory wraps it in an action and the timeline takes it. Loops over variants
 * build a fresh Level per pass, except in the ink count test, where the hits build on one another.
 * The two cascade tests at the end run the same board twice and compare the outcomes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "vantrel/actions/ActionsFixture.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/timeline/BaseAction.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "vantrel/game/timeline/actions/ExplodeAfterCameraAction.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/timeline/actions/ExplodeSwipeCombinationAction.h"
#include "vantrel/game/timeline/actions/SquareExplodeFinishAction.h"
#include "vantrel/game/timeline/actions/SwapAction.h"

namespace actionstest {
namespace {

using timeline::actions::ExplodeCombinationsAction;

// Each string is a row from the top, and the index within it is x, so stone(2, 0) is the G of the
// first row. No three equal letters stand in a line, so nothing matches until a test changes a
// stone.
Level drawn() { return Level({"RRGR", "GBYB", "YGBY", "BYGB"}); }

// One explode action for the stone, added between frames.
std::shared_ptr<Explosion> explode(Level& level, const GameStonePtr& stone, bool fromBooster = false) {
  auto explosion = level.factory->exploder->createExplosion(stone, nullptr);
  // Must be set before addAction: with delay 0 the action runs inside that call and would miss a
  // later change.
  explosion->fromBooster = fromBooster;
  level.timeline->addAction(level.factory->createExplodeAction(explosion), 0);
  return explosion;
}

TEST(ExplodeAction, AStoneLosesOneLayerAndLeavesItsCellOnSchedule) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*prepare)(GameStone&);
    bool removed;  // an EMPTY stone stands there 0.15 s later
    int netLeft;
    bool exploded;  // the generator hears of it; a mirror spawn is used up
  };
  const Case cases[] = {
      {"bare stone", [](GameStone&) {}, true, 0, true},
      {"netted stone", [](GameStone& s) { s.netLevel = 1; }, false, 0, true},
      {"double net", [](GameStone& s) { s.netLevel = 2; }, false, 1, true},
      {"explode-locked stone", [](GameStone& s) { s.lockExplode = true; }, false, 0, false},
  };
  for (const Case& c : cases) {
    Level level = drawn();
    GameStonePtr stone = level.stone(1, 1);
    c.prepare(*stone);
    // Set in every row, so that a cleared flag proves the hit was taken. The locked row is the one
    // that must keep it.
    stone->mirrorSpawn = true;
    explode(level, stone);
    EXPECT_EQ(stone->netLevel, c.netLeft) << c.name;
    EXPECT_EQ(stone->mirrorSpawn, !c.exploded) << c.name;
    // Pointers are compared, so it must be this very stone, reported once. A netted stone is
    // reported too, although it survives the hit.
    EXPECT_EQ(level.generator->collected, c.exploded ? std::vector<const GameStone*>{stone.get()}
                                                     : std::vector<const GameStone*>{})
        << c.name;
    // The lock of the cell itself is free in all four rows, even where the destroyed stone keeps
    // its own lockFall.
    EXPECT_FALSE(level.field->getCell(1, 1)->lockFall) << c.name;
    if (c.removed) {
      EXPECT_TRUE(stone->isDestroyed()) << c.name;
      // The destroyed stone still occupies its cell until the removal, so it has to stay locked
      // against falling.
      EXPECT_TRUE(stone->lockFall) << c.name;
      // A second is 100 frames, so 0.15 s is frame 15. playTo(15) stops before that frame and
      // still finds the stone; playTo(16) has run it and finds the EMPTY one.
      level.playTo(15);
      EXPECT_EQ(level.stone(1, 1), stone) << c.name;
      level.playTo(16);
      EXPECT_EQ(level.stone(1, 1)->stoneType(), StoneType::EMPTY) << c.name;
    } else {
      // A survivor is released at once and stays in its cell.
      EXPECT_FALSE(stone->isDestroyed()) << c.name;
      EXPECT_FALSE(stone->lockFall || stone->lockCombination) << c.name;
      // Twice the 15 frames a removal takes, so a late replacement of a survivor would show here.
      level.play(30);
      EXPECT_EQ(level.stone(1, 1), stone) << c.name;
    }
  }
}

TEST(ExplodeAction, ALockedStoneExplodesOnlyForABooster) {
  for (bool booster : {false, true}) {
    Level level = drawn();
    GameStonePtr stone = level.stone(1, 1);
    stone->lockExplode = true;
    explode(level, stone, booster);
    // lockExplode holds against every explosion, boosters included.
    EXPECT_FALSE(stone->isDestroyed()) << booster;
    // Destruction and the combination lock go together: a stone left standing must not stay locked
    // out of later matches.
    EXPECT_EQ(stone->lockCombination, stone->isDestroyed()) << booster;
  }
}

// A net takes the hit in place of the ice below. With net 0 the ice goes from 1 to 0 and the
// counter rises by one; with net 1 the ice stays at 1. That is why the loop value doubles as the
// expected ice level.
TEST(ExplodeAction, TheCellBelowPeelsUnlessTheStoneCoversIt) {
  for (int net : {0, 1}) {
    Level level = drawn();
    GameStonePtr stone = level.stone(2, 2);
    stone->netLevel = net;
    level.field->getCell(2, 2)->iceLevel = 1;
    // Read before the hit, so the check is on the difference and does not depend on where the
    // counter starts.
    const int iceBefore = level.counter()->getValue("ice");
    explode(level, stone);
    EXPECT_EQ(level.field->getCell(2, 2)->iceLevel, net) << net;
    EXPECT_EQ(level.counter()->getValue("ice"), iceBefore + (net ? 0 : 1)) << net;
  }
}

TEST(ExplodeAction, ALineBonusExplodesItsRowUnlessANetCoversIt) {
  for (bool netted : {false, true}) {
    Level level = drawn();
    GameStonePtr bonus = level.stone(1, 1);
    bonus->updateStoneEffect(StoneEffect::HORIZONTAL);
    bonus->netLevel = netted ? 1 : 0;
    explode(level, bonus);
    // No cycle is started, so nothing falls or gets refilled, and the emptied row can still be
    // read as "...." after 100 frames.
    level.play(100);
    // A netted bonus only loses its net.
    EXPECT_EQ(level.rows()[1], netted ? "GBYB" : "....") << netted;
    EXPECT_EQ(bonus->netLevel, 0) << netted;
    EXPECT_EQ(level.rows()[0], "RRGR");
    EXPECT_EQ(level.rows()[2], "YGBY");
  }
}

TEST(ExplodeCombinationsAction, StonesAreLockedAndHiddenFromBonusTargetsWhileQueued) {
  Level level = drawn();
  Combination::StoneList line{level.stone(0, 0).get(), level.stone(1, 0).get()};
  auto combination = std::make_shared<Combination>(level.stone(0, 0).get(), Direction::RIGHT, &line, nullptr);
  // The delay of 0.1 s leaves the action waiting. The locks checked next are seen before any frame
  // has run, so they come from queueing it, not from executing it.
  level.timeline->addAction(
      std::make_shared<ExplodeCombinationsAction>(ExplodeCombinationsAction::CombinationList{combination}, true), 0.1f);
  for (int x = 0; x < 2; ++x) {
    const GameStone& stone = *level.stone(x, 0);
    EXPECT_TRUE(stone.lockFall && stone.lockCombination && stone.skipInBonusSelector) << x;
  }
  // 0.1 s is frame 10, and playTo(11) has run it. The hit destroys both stones and lifts their
  // exclusion from the bonus targets.
  level.playTo(11);
  for (int x = 0; x < 2; ++x) {
    EXPECT_TRUE(level.stone(x, 0)->isDestroyed()) << x;
    EXPECT_FALSE(level.stone(x, 0)->skipInBonusSelector) << x;
  }
  // The neighbour outside the combination must not be caught by its locks.
  EXPECT_FALSE(level.stone(2, 0)->lockFall);
}

}  // namespace
}  // namespace actionstest

namespace actionstest {
namespace {

using timeline::actions::SquareExplodeFinishAction;

// The flight of a square takes time, so its target can be replaced before it lands. The action
// then goes by what stands in the cell at that moment, and the parent's child entry is exchanged
// for one that names the new stone.
TEST(SquareExplodeFinishAction, HitsWhatTheBoardHoldsWhenTheTargetWentMeanwhile) {
  Level level = drawn();
  auto square = level.factory->exploder->createExplosion(level.stone(0, 0), nullptr);
  GameStonePtr gone = level.stone(1, 1);
  auto target = level.factory->exploder->createExplosion(gone, nullptr);
  // The child refers to its parent weakly, hence the lock() further down; the local variable
  // square keeps the parent alive for the whole test.
  target->parentExplosion = square;
  square->pushExplosion(target);
  // Brings the stone to its end without an explosion, so the board still holds it until putStone
  // replaces it.
  gone->setLevel(0);
  ASSERT_TRUE(gone->isDestroyed());
  auto standing = std::make_shared<GameStone>(StoneType::GREEN, 1, 1);
  level.field->table()->putStone(1, 1, standing);

  level.timeline->addAction(std::make_shared<SquareExplodeFinishAction>(target), 0);
  EXPECT_TRUE(standing->isDestroyed());
  // One entry, not two: the new explosion takes the place of the outdated one instead of being
  // added beside it.
  ASSERT_EQ(square->explosions().size(), 1u);
  EXPECT_EQ(square->explosions()[0]->stone(), standing);
  EXPECT_EQ(square->explosions()[0]->parentExplosion.lock(), square);

  // Nothing stands there any more: nothing to hit.
  auto again = level.factory->exploder->createExplosion(standing, nullptr);
  // An empty place here is a null pointer, not an EMPTY stone. The action must cope with that, and
  // also with an explosion that was given no parent.
  level.field->table()->putStone(1, 1, nullptr);
  level.timeline->addAction(std::make_shared<SquareExplodeFinishAction>(again), 0);
  EXPECT_EQ(level.stone(1, 1), nullptr);
}

TEST(ExplodeAction, ALineOfFourLeavesItsBonusOnTheBoard) {
  Level level({"RRGRB", "GBRYG", "YGBGY", "BYYBR"});
  level.factory->bonusCollector->enabled(true);
  // Swapping the G at (2, 0) with the R below it turns the first row into RRRRB, a line of four.
  level.timeline->addAction(std::make_shared<timeline::actions::SwapAction>(level.stone(2, 0), Direction::BOTTOM), 0);
  ASSERT_TRUE(level.timeline->cycleStarted());
  // The cap of 600 frames ends the loop even if the cycle never closes; the expectation after it
  // then reports that.
  for (int i = 0; i < 600 && level.timeline->cycleStarted(); ++i) level.play(1);
  EXPECT_FALSE(level.timeline->cycleStarted());

  int bonuses = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x)
      if (level.stone(x, y)->effect() != StoneEffect::NONE) {
        ++bonuses;
        EXPECT_EQ(level.stone(x, y)->stoneType(), StoneType::RED);
      }
  EXPECT_EQ(bonuses, 1);
  // Four reds leave their places and the bonus takes one of them, so 4 - 1 = 3 stones are dealt.
  EXPECT_EQ(level.generator->dealt, 3);
  EXPECT_FALSE(level.anyLocked());
}

}  // namespace
}  // namespace actionstest

namespace actionstest {
namespace {

TEST(ExplodeAfterCameraAction, ExplodesOnlyTheMatchesStandingInView) {
  for (bool match : {false, true}) {
    Level level = drawn();
    if (match) {
      level.stone(2, 0)->stoneType(StoneType::RED);
      // The row becomes RRRB. Had the last stone stayed red, the line would be four long instead
      // of three.
      level.stone(3, 0)->stoneType(StoneType::BLUE);
    }
    // The action is given no stones and has to find the matches on the board itself.
    level.timeline->addAction(std::make_shared<timeline::actions::ExplodeAfterCameraAction>(), 0);
    EXPECT_EQ(level.stone(0, 0)->isDestroyed(), match) << match;
    EXPECT_EQ(level.anyLocked(), match) << match;
  }
}

TEST(ExplodeSwipeCombinationAction, StartsThePlayersMoveAndLocksSwipes) {
  Level level = drawn();
  level.stone(2, 0)->stoneType(StoneType::RED);
  Combination::StoneList line{level.stone(1, 0).get(), level.stone(2, 0).get()};
  auto chain = std::make_shared<Combination>(level.stone(0, 0).get(), Direction::RIGHT, &line, nullptr);
  // No startCycle call comes before this: the action opens the cycle in mode 0 and counts the move
  // itself.
  level.timeline->addAction(std::make_shared<timeline::actions::ExplodeSwipeCombinationAction>(chain), 0);
  EXPECT_TRUE(level.timeline->cycleStarted());
  EXPECT_EQ(level.timeline->currentMode(), 0);
  EXPECT_EQ(level.counter()->getValue(LevelCounter::MOVE_COUNT), 1);
  EXPECT_TRUE(level.input()->isLocked("SWIPE"));
  EXPECT_TRUE(level.stone(0, 0)->destructibleSwipe);
  // The three hit stones are the start stone (0, 0) and the two from the list.
  for (int x = 0; x < 3; ++x) EXPECT_TRUE(level.stone(x, 0)->isDestroyed()) << x;
}

}  // namespace
}  // namespace actionstest

namespace actionstest {
namespace {

// Both hits peel one ink level and are marked INK, but the flight is made just when the level
// reaches 0: ink 1 gives 0 and a flight, ink 2 gives 1 and none.
TEST(ExplodeCellAction, TheLastInkOfACellFliesToTheInkGoal) {
  for (int ink : {1, 2}) {
    Level level({"RRGR", "GBYB", "YGBY", "BYGB"}, "ink_element");
    level.field->getCell(2, 2)->inkLevel = ink;
    auto explosion = explode(level, level.stone(2, 2));
    EXPECT_EQ(level.field->getCell(2, 2)->inkLevel, ink - 1) << ink;
    EXPECT_EQ(explosion->cellExplosion, ConcreteEffect::INK) << ink;
    EXPECT_EQ(!explosion->flyEffects().empty(), ink == 1) << ink;
  }
}

// The board's ink count (ink cells plus ink elements) follows the hits that
// change it and stays through the ones that do not.
TEST(ExplodeAction, TheInkCountFollowsTheHitsOnInk) {
  // The count starts at 3: two stones with ink elements plus one inked cell. Levels are not
  // summed, so the element of level 2 counts once.
  Level level({"RRGR", "GBYB", "YGBY", "BYGB"}, "ink_element");
  level.stone(1, 1)->inkElementLevel = 1;
  level.stone(2, 1)->inkElementLevel = 2;
  level.field->getCell(0, 3)->inkLevel = 1;
  // Written outside a move: the board's copies are told.
  for (auto [x, y] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{0, 3}})
    CompactBoard::valuesWritten(*level.field->getCell(x, y));
  controllers::InkController& ink = *level.factory->inkController;
  ink.updateInkElementsCount(true);
  ASSERT_EQ(ink.inkElementCount(), 3);
  struct Case {
    int x, y;
    int count;  // after the hit
  };
  // A plain stone, a second-level element (still an element), the last
  // level of one.
  const Case cases[] = {{3, 3, 3}, {2, 1, 3}, {1, 1, 2}};
  // The cases share one board, so their order matters and each count includes the hits before it:
  // 3, 3, then 2.
  for (const Case& c : cases) {
    explode(level, level.stone(c.x, c.y));
    EXPECT_EQ(ink.inkElementCount(), c.count) << c.x << "," << c.y;
    EXPECT_EQ(ink.countInk(), c.count) << c.x << "," << c.y;
    // Lets the removal in frame 15 finish before the next stone is hit.
    level.play(30);
  }
}

}  // namespace
}  // namespace actionstest

namespace actionstest {
namespace {

// Writes nothing, and names nothing either.
class Untold : public timeline::BaseAction {
 public:
  void execute() override {}
};

TEST(ExplodeAction, TheFallStepAfterItTakesTheOtherPlacesAsTheyWere) {
  // The same cascade twice; the second time an action that names no place
  // runs beside the explosion that comes while the first one's stones fall.
  struct Run {
    int kept = -1;
    std::vector<std::string> rows;
  };
  const auto cascade = [](bool untold) {
    Level level = drawn();
    level.timeline->startCycle(2);
    // The cast gives null for any other kind of fall controller. Both runs would then report -1
    // and the final EXPECT_GT would fail, so the test cannot pass without the path finder.
    auto* finder = dynamic_cast<StepStonePathFinder*>(level.field->stoneFallController());
    explode(level, level.stone(1, 3));
    // The first stone is removed in frame 15, so column 1 is in the middle of its fall when the
    // second explosion comes.
    level.playTo(20);
    explode(level, level.stone(3, 3));
    // Filed with delay 0 right after the explosion, so both act between the same two frames.
    if (untold) level.timeline->addAction(std::make_shared<Untold>(), 0);
    level.play(100);
    return Run{finder ? finder->keptWalks() : -1, level.rows()};
  };
  const Run named = cascade(false);
  const Run dropped = cascade(true);
  // The unnamed action may cost kept walks but must not change the board: the rows have to be
  // equal while the counts differ.
  EXPECT_EQ(named.rows, dropped.rows);
  EXPECT_GT(named.kept, dropped.kept);
}

TEST(ExplodeAction, ALineABombOrASquareNamesItsPlacesAsAPlainStoneDoes) {
  // As above, the second explosion a bonus: its targets are named by the
  // explosions it files, a square's by its flights.
  for (const StoneEffect* effect : {StoneEffect::HORIZONTAL, StoneEffect::BOMB, StoneEffect::SQUARE}) {
    const auto cascade = [effect](bool untold) {
      Level level = drawn();
      level.timeline->startCycle(2);
      auto* finder = dynamic_cast<StepStonePathFinder*>(level.field->stoneFallController());
      explode(level, level.stone(1, 3));
      level.playTo(20);
      const GameStonePtr bonus = level.stone(3, 3);
      // The effect is put on just before the hit, so the first 20 frames are the same for each of
      // the three effects.
      bonus->updateStoneEffect(effect);
      explode(level, bonus);
      if (untold) level.timeline->addAction(std::make_shared<Untold>(), 0);
      level.play(100);
      return std::pair{finder ? finder->keptWalks() : -1, level.rows()};
    };
    const auto named = cascade(false);
    const auto dropped = cascade(true);
    EXPECT_EQ(named.second, dropped.second) << effect->name();
    EXPECT_GT(named.first, dropped.first) << effect->name();
  }
}

}  // namespace
}  // namespace actionstest
