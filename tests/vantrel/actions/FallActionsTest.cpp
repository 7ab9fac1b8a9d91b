/*
 * Checks how stones fall into emptied cells and how the actions around a fall set and release
 * locks. An explosion empties a cell in frame 15, and within a started cycle the same frame begins
 * the first fall step: the stone changes its place on the board at once but stays locked until the
 * step ends. FallAnimator supplies the length of a step, and FallStoneComplete releases the stone
 * afterwards. The remaining tests file a single action directly and look at the flags it leaves on
 * stones, cells or controllers. Some actions can carry several stones through also(), and this
 * must give the same result as separate actions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "vantrel/FieldBuilderDO.h"
#include "vantrel/actions/ActionsFixture.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/controllers/CombinationsCleanController.h"
#include "vantrel/game/data/AvailableMoveStonesCommandData.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"
#include "vantrel/game/timeline/actions/FallStoneComplete.h"
#include "vantrel/game/timeline/actions/FallStonesSetLockAction.h"
#include "vantrel/game/timeline/actions/SetAvailableMoveStonesAction.h"
#include "vantrel/game/timeline/actions/UnlockCreatedBonusAction.h"
#include "vantrel/game/timeline/actions/UnlockFallAction.h"
#include "vantrel/graphics/wrapperAnimators/FallAnimator.h"
#include "vantrel/tutorial/TutorialCellData.h"

namespace actionstest {
namespace {

using namespace timeline::actions;
using vantrel::graphics::wrapperAnimators::FallAnimator;

// Column 1 reads R, B, G, Y from the top. When its lowest stone goes, the other three move down
// one cell without forming a line of three, so a fall there ends after one refill.
Level drawn() { return Level({"RRGR", "GBYB", "YGBY", "BYGB"}); }

void explode(Level& level, int x, int y) {
  auto explosion = level.factory->exploder->createExplosion(level.stone(x, y), nullptr);
  level.timeline->addAction(level.factory->createExplodeAction(explosion), 0);
}

// A cleared cell holds a stone of type EMPTY, not a null pointer, which is why the type can be
// read here without a check.
int emptyCells(const Level& level) {
  int count = 0;
  for (int y = 0; y < level.field->height(); ++y)
    for (int x = 0; x < level.field->width(); ++x)
      if (level.stone(x, y)->stoneType() == StoneType::EMPTY) ++count;
  return count;
}

TEST(FallStonesAction, OutsideACycleNothingFalls) {
  Level level = drawn();
  GameStonePtr above = level.stone(1, 2);
  explode(level, 1, 3);
  // Far beyond the removal in frame 15: the gap stays because a fall needs a running cycle, and no
  // stone is dealt either.
  level.play(200);
  EXPECT_EQ(level.stone(1, 3)->stoneType(), StoneType::EMPTY);
  EXPECT_EQ(level.stone(1, 2), above);
  EXPECT_EQ(level.generator->dealt, 0);
}

TEST(FallStonesAction, TheColumnFallsOneCellPerStepAndTheTopIsRefilled) {
  Level level = drawn();
  level.timeline->startCycle(2);
  GameStonePtr above = level.stone(1, 2);
  explode(level, 1, 3);
  // Removed in frame 15; that frame's fall starts the first step at once.
  level.playTo(16);
  EXPECT_EQ(level.stone(1, 3), above);
  // The board already shows the stone in its new cell, while the locks keep it out of matches
  // until the step is over.
  EXPECT_TRUE(above->lockFall && above->lockCombination && above->isMoving);
  EXPECT_FALSE(above->lastStepMove);
  EXPECT_TRUE(above->movePath.empty());

  // The cap keeps a cycle that does not end from hanging the test; the next expectation reports
  // that case.
  for (int i = 0; i < 300 && level.timeline->cycleStarted(); ++i) level.play(1);
  EXPECT_FALSE(level.timeline->cycleStarted());
  EXPECT_EQ(emptyCells(level), 0);
  EXPECT_EQ(level.generator->dealt, 1);
  // The refill enters at the top of the column, and its type tells it apart from the stones drawn
  // in the rows.
  EXPECT_TRUE(PurpleGenerator::isNew(level.stone(1, 0)->stoneType()));
  EXPECT_FALSE(level.anyLocked());
}

TEST(FallStonesAction, AStepEndsJustBeforeItsView) {
  Level level = drawn();
  level.timeline->startCycle(2);
  GameStonePtr above = level.stone(1, 2);
  explode(level, 1, 3);
  level.playTo(16);
  ASSERT_TRUE(above->lockFall);
  // Each-frame actions schedule from between frames: the step of d seconds
  // ends floor((d - 0.01) * 100) frames after the next one.
  const float d = FallAnimator::getFallDurationForStone(*above);
  // With d = 0.18286 the term is (0.17286 * 100) cut to 17, so end is 33: still locked after
  // playTo(33), free after playTo(34).
  const int end = 16 + static_cast<int>((d - 0.01f) * 100);
  level.playTo(end);
  EXPECT_TRUE(above->lockFall);
  level.playTo(end + 1);
  EXPECT_FALSE(above->lockFall || above->isMoving);
}

TEST(FallAnimator, EachStepIsFasterUntilTheTopSpeed) {
  // Iterations 0 and 1 take equally long, then the steps get shorter until 12, from where 0.064 s
  // holds; 40 shows that it goes no lower.
  const std::pair<int, float> rows[] = {{0, 0.18286f}, {1, 0.18286f},  {2, 0.13922f}, {3, 0.11781f},
                                        {5, 0.09461f}, {11, 0.06628f}, {12, 0.064f},  {40, 0.064f}};
  for (auto [iteration, seconds] : rows) {
    GameStone stone(StoneType::RED, 0, 0);
    stone.spawnIteration = iteration;
    EXPECT_NEAR(FallAnimator::getFallDurationForStone(stone), seconds, 1e-5) << iteration;
  }
}

TEST(FallStonesSetLockAction, SwitchesFallAndCleaningTogetherExceptInTheOldMode) {
  for (bool oldMode : {false, true}) {
    Level level = drawn();
    level.factory->fieldBuilderDO->oldMode = oldMode;
    AbstractStonePathfinder& fall = *level.factory->fallController;
    controllers::CombinationsCleanController& clean = *level.factory->cleanController;
    // The sequence true, false, true covers switching in both directions, whatever state the
    // controllers start in.
    for (bool lock : {true, false, true}) {
      // Read anew before each action, because in the old mode the expected result is simply the
      // state that stood before.
      const bool fallBefore = fall.lock();
      const bool cleanBefore = clean.lock();
      level.timeline->addAction(std::make_shared<FallStonesSetLockAction>(lock), 0);
      EXPECT_EQ(fall.lock(), oldMode ? fallBefore : lock) << oldMode << lock;
      EXPECT_EQ(clean.lock(), oldMode ? cleanBefore : lock) << oldMode << lock;
    }
  }
}

// One action for every stone, or one carrying the stones filed after it:
// each stone ends as its own action leaves it.
TEST(UnlockFallAction, ReleasesSurvivorsAndReplacesDestroyedStones) {
  for (bool joined : {false, true}) {
    Level level = drawn();
    GameStonePtr survivor = level.stone(0, 0);
    GameStonePtr chest = level.stone(1, 0);
    // A chest is the exception among the survivors: the action leaves all three of its locks in
    // place.
    chest->stoneType(StoneType::CHEST);
    GameStonePtr destroyed = level.stone(2, 0);
    // Level 0 makes the stone count as destroyed without an explosion, so the replacement seen
    // below is the work of the unlock action.
    destroyed->setLevel(0);
    std::shared_ptr<UnlockFallAction> first;
    for (const GameStonePtr& s : {survivor, chest, destroyed}) {
      s->lockFall = s->lockCombination = s->lockExplode = true;
      if (!joined)
        level.timeline->addAction(std::make_shared<UnlockFallAction>(s), 0);
      else if (!first)
        first = std::make_shared<UnlockFallAction>(s);
      else
        first->also(s);
    }
    // Filed last on purpose: with delay 0 the action runs inside addAction, so the other stones
    // must have joined before.
    if (first) level.timeline->addAction(first, 0);
    EXPECT_FALSE(survivor->lockFall || survivor->lockCombination || survivor->lockExplode) << joined;
    EXPECT_EQ(level.stone(0, 0), survivor) << joined;
    EXPECT_TRUE(chest->lockFall && chest->lockCombination && chest->lockExplode) << joined;
    ASSERT_TRUE(destroyed->isDestroyed()) << joined;
    // The old stone keeps its locks after leaving the board; the cell now holds a different, EMPTY
    // stone.
    EXPECT_TRUE(destroyed->lockFall && destroyed->lockCombination) << joined;
    EXPECT_EQ(level.stone(2, 0)->stoneType(), StoneType::EMPTY) << joined;
  }
}

// lockFall tells whether the bonus is still falling. If it is, the action leaves the combination
// lock alone and does not mark the last step, so a moving bonus cannot be matched.
TEST(UnlockCreatedBonusAction, AFallingBonusStaysLocked) {
  for (bool falling : {false, true}) {
    Level level = drawn();
    GameStonePtr bonus = level.stone(0, 0);
    bonus->lockCombination = true;
    bonus->lockFall = falling;
    level.timeline->addAction(std::make_shared<UnlockCreatedBonusAction>(bonus), 0);
    EXPECT_EQ(bonus->lockCombination, falling) << falling;
    EXPECT_EQ(bonus->lastStepMove, !falling) << falling;
  }
}

TEST(SetAvailableMoveStonesAction, OnlyTheSkippedStonesKeepTheirPermission) {
  Level level = drawn();
  auto skip = std::make_shared<data::AvailableMoveStonesCommandData::CellList>();
  skip->push_back(std::make_shared<vantrel::tutorial::TutorialCellData>(2, 0));
  skip->push_back(std::make_shared<vantrel::tutorial::TutorialCellData>(3, 0));
  // With false, every stone loses its permission except the listed cells (2, 0) and (3, 0), hence
  // the condition y == 0 && x >= 2.
  level.timeline->addAction(std::make_shared<SetAvailableMoveStonesAction>(
                                std::make_shared<data::AvailableMoveStonesCommandData>(false, skip, true)),
                            0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(level.stone(x, y)->allowedSwap, y == 0 && x >= 2) << x << "," << y;

  // With true and no list, the permission comes back for the whole board, including the stones
  // locked by the first action.
  level.timeline->addAction(std::make_shared<SetAvailableMoveStonesAction>(
                                std::make_shared<data::AvailableMoveStonesCommandData>(true, nullptr, true)),
                            0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(level.stone(x, y)->allowedSwap) << x << "," << y;
}

}  // namespace
}  // namespace actionstest

namespace actionstest {
namespace {

TEST(FallStoneComplete, FreesTheStoneUnlessASquareFliesToIt) {
  for (bool square : {false, true}) {
    Level level = drawn();
    GameStonePtr stone = level.stone(1, 1);
    GameCell* spawn = level.field->getCell(1, 0);
    // The cell the stone came from is held until the stone arrives. The action must free it and
    // clear spawnedCell in both cases, or the cell would stay blocked for new stones.
    spawn->spawnLocked = true;
    stone->spawnedCell = spawn;
    stone->lockFall = stone->lockCombination = stone->isMoving = true;
    stone->destroyFromSquare = square;
    level.timeline->addAction(std::make_shared<FallStoneComplete>(stone), 0);
    EXPECT_FALSE(stone->lockFall || stone->isMoving) << square;
    // A stone that a square is flying to has ended its fall but stays out of combinations, so that
    // no match takes it before the square lands.
    EXPECT_EQ(stone->lockCombination, square) << square;
    EXPECT_TRUE(stone->lastStepMove && stone->finishFall) << square;
    EXPECT_FALSE(spawn->spawnLocked) << square;
    EXPECT_EQ(stone->spawnedCell, nullptr) << square;
  }
}

// A step end joins only the action filed last under its frame, so that
// nothing filed between them changes its turn; near and far frames alike.
TEST(FallStoneComplete, StonesJoinTheStepEndFiledLastUnderTheirFrame) {
  // 0.05 s lies a few frames ahead and 2 s lies 200 frames ahead; the lookup must give the same
  // answers for both.
  for (float delay : {0.05f, 2.0f}) {
    Level level = drawn();
    GameTimeline& timeline = *level.timeline;
    EXPECT_EQ(timeline.lastFiledFor(0), nullptr) << delay;  // would run at once
    auto first = std::make_shared<FallStoneComplete>(level.stone(0, 0));
    timeline.addAction(first, delay);
    EXPECT_EQ(timeline.lastFiledFor(delay), first.get()) << delay;
    // 0.01 s is one frame, so a delay shorter by that much belongs to another frame, where nothing
    // is filed.
    EXPECT_EQ(timeline.lastFiledFor(delay - 0.01f), nullptr) << delay;
    // A stone can join after the action was filed, as long as it has not run yet.
    first->also(level.stone(1, 0));
    auto second = std::make_shared<FallStoneComplete>(level.stone(2, 0));
    timeline.addAction(second, delay);
    // The newer action hides the first one, so a stone joining now goes to the second and keeps
    // the order of filing.
    EXPECT_EQ(timeline.lastFiledFor(delay), second.get()) << delay;
    // Locked after both actions were filed, so the release can come only from their execution.
    for (int x = 0; x < 3; ++x) level.stone(x, 0)->lockFall = true;
    // One frame more than the delay, so that the frame it falls in has been played: 6 frames for
    // 0.05 s, 201 for 2 s.
    level.play(static_cast<int>(delay * 100) + 1);
    EXPECT_TRUE(first->executed() && second->executed()) << delay;
    for (int x = 0; x < 3; ++x) EXPECT_FALSE(level.stone(x, 0)->lockFall) << delay << " " << x;
  }
}

TEST(FallStonesAction, AHeadlessBoardFallsTheSameWithoutViews) {
  Level level = drawn();
  // Set before the cycle starts, so the whole fall runs without views. The places and locks at
  // frame 16 must equal those of the run with views.
  level.field->unitTest = true;
  level.timeline->startCycle(2);
  GameStonePtr above = level.stone(1, 2);
  explode(level, 1, 3);
  level.playTo(16);
  EXPECT_EQ(level.stone(1, 3), above);
  EXPECT_TRUE(above->lockFall && above->isMoving);
  EXPECT_TRUE(above->movePath.empty());
  for (int i = 0; i < 300 && level.timeline->cycleStarted(); ++i) level.play(1);
  EXPECT_EQ(emptyCells(level), 0);
  EXPECT_FALSE(level.anyLocked());
}

}  // namespace
}  // namespace actionstest
