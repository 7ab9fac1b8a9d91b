// The board-state view actions: input locks by key with the booster
// buttons, the hint timers, redraws of cells, stones and goal counters, and
// the cell background's redraw once the cells have settled.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vantrel/game/data/Position.h"
#include "vantrel/game/timeline/actions/view/ActivateBoostersAction.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateBoostersAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/InputLockKeys.h"
#include "vantrel/game/timeline/actions/view/PlayAnimationAction.h"
#include "vantrel/game/timeline/actions/view/RedrawCellsBackLayer.h"
#include "vantrel/game/timeline/actions/view/SetVisibleStoneAction.h"
#include "vantrel/game/timeline/actions/view/ToggleHintsLayerAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCellsAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCounterAction.h"
#include "vantrel/game/timeline/actions/view/UpdateStonesAction.h"
#include "vantrel/graphics/fish/SandAnimations.h"
#include "vantrel/graphics/fish/SquareAnimations.h"
#include "vantrel/graphics/fish/SuperStoneAnimations.h"
#include "vantrel/graphics/layers/FriendHelpLayer.h"
#include "vantrel/graphics/layers/GravityHintLayaer.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/IceCreamHintLayaer.h"
#include "vantrel/graphics/layers/PlatformGlowLayer.h"
#include "vantrel/viewactions/ViewActionsFixture.h"

namespace viewactionstest {
namespace {

using namespace vantrel::game::timeline::actions::view;
using vantrel::game::data::Position;
using Keys = InputLockKeys;

// Locking and unlocking use separate action objects that are gone after the call, so a lock has to
// live in the input controller under its key and not in the action that set it.
class BoardStateTest : public ViewActionsTest {
 protected:
  void lock(const char* key) {
    DeactivateFieldAction action(key);
    run(action);
  }
  void unlock(const char* key) {
    ActivateFieldAction action(key);
    run(action);
  }
};

// Three rounds share one controller. Clearing the log between them does not release any lock, so
// each round must end with the input free before the next one starts.
TEST_F(BoardStateTest, InputStaysLockedUntilItsLastKeyGoesAndForceAllLetsEveryKeyGo) {
  lock(Keys::FORCE_ALL);
  EXPECT_TRUE(input.isLocked());
  EXPECT_TRUE(input.isLocked(Keys::DEFAULT)) << "FORCE_ALL locks under DEFAULT";
  unlock(Keys::DEFAULT);
  EXPECT_FALSE(input.isLocked());
  // One lock and one unlock leave a single entry, which shows that the unlock under DEFAULT wrote
  // nothing about the buttons.
  EXPECT_EQ(log, Log{"boosters off"}) << "only FORCE_ALL brings the buttons back";

  log.clear();
  lock(Keys::SWAP);
  lock(Keys::BOOSTER);
  unlock(Keys::SWAP);
  EXPECT_TRUE(input.isLocked());
  unlock(Keys::BOOSTER);
  EXPECT_FALSE(input.isLocked());
  // Both locks write their own "boosters off", even though the buttons were already off at the
  // second one.
  EXPECT_EQ(log, (Log{"boosters off", "boosters off"}));

  log.clear();
  lock(Keys::BOSS_AI);
  lock(Keys::CAMERA);
  lock(Keys::DEFAULT);
  // FORCE_ALL was not among the keys locked in this round, yet unlocking it releases all three.
  unlock(Keys::FORCE_ALL);
  EXPECT_FALSE(input.isLocked());
  for (const char* key : {Keys::BOSS_AI, Keys::CAMERA, Keys::DEFAULT}) EXPECT_FALSE(input.isLocked(key)) << key;
  EXPECT_EQ(log.back(), "boosters on");
  // Three locks write three "boosters off" and the forced unlock adds one "boosters on", which
  // makes four.
  EXPECT_EQ(log.size(), 4u);
}

// The buttons can be switched by themselves: no key is involved, so the input is still free after
// "boosters off" has been run.
TEST_F(BoardStateTest, TheBoosterActionsOnlyTouchTheButtons) {
  ActivateBoostersAction on;
  DeactivateBoostersAction off;
  run(off);
  run(on);
  EXPECT_EQ(log, (Log{"boosters off", "boosters on"}));
  EXPECT_FALSE(input.isLocked());
}

TEST_F(BoardStateTest, HidingHintsRestartsTheIdleCountdownsAndShowingRestartsTheHintTimers) {
  vantrel::graphics::layers::HintsLayer hints;
  vantrel::graphics::layers::FriendHelpLayer friends;
  vantrel::graphics::layers::PlatformGlowLayer glow;
  vantrel::graphics::layers::GravityHintLayaer gravity;
  vantrel::graphics::layers::IceCreamHintLayaer iceCream;
  vantrel::graphics::fish::SquareAnimations squares;
  vantrel::graphics::fish::SuperStoneAnimations supers;
  vantrel::graphics::fish::SandAnimations sand;
  level.hintsLayer = &hints;
  level.friendHelp = &friends;
  level.platformGlowLayer = &glow;
  level.gravityHintLayaer = &gravity;
  level.iceCreamHintLayaer = &iceCream;
  level.squareAnimations = &squares;
  level.superStoneAnimations = &supers;
  level.sandAnimations = &sand;

  // The same show object is run twice below, so the action must be able to run again without being
  // rebuilt.
  ToggleHintsLayerAction show(true, false), hide(false, true);
  run(show);
  EXPECT_TRUE(hints.timerRunning);
  EXPECT_DOUBLE_EQ(hints.timerDelay, 5);
  EXPECT_TRUE(friends.timerRunning && glow.timerRunning && gravity.timerRunning && iceCream.timerRunning);
  run(show);
  // The start count is needed here: timerRunning is true after the first show as well and could
  // not tell a restart from a timer left alone.
  EXPECT_EQ(gravity.timerStarts, 2) << "started afresh though it was running";
  EXPECT_DOUBLE_EQ(gravity.timerDelay, 5);

  run(hide);
  EXPECT_FALSE(hints.timerRunning || friends.timerRunning || glow.timerRunning || gravity.timerRunning ||
               iceCream.timerRunning);
  // The three animation classes are separate types, so the loop goes over the addresses of their
  // flags instead of over the objects.
  for (const auto* idle : {&squares.timerRunning, &supers.timerRunning, &sand.timerRunning}) EXPECT_TRUE(*idle);
  // Two shows and one hide make three starts, so the idle countdown restarts in both directions.
  EXPECT_EQ(squares.timerStarts, 3) << "every toggle counts the idle animations down again";
}

// The goal "stone" carries the subtype "red", so an update for "red" ends up redrawing the goal
// logged as "stone".
TEST_F(BoardStateTest, CounterUpdatesFindTheGoalByTypeThenSubtypeAndMoveTheBossCounter) {
  goal("destroySand");
  goal("stone", "red");
  goal("column");
  // The expected logs follow from three inputs. A goal that is found is redrawn whatever the
  // count. On a boss screen a count other than zero also moves the boss counter, so 2 gives "boss
  // destroySand 2" and 0 gives no boss line. The negative column count adds "all counters" there,
  // while off the boss screen the same -1 redraws just the goal. "water" matches no goal, so even
  // 3 on a boss screen logs nothing.
  struct Case {
    const char* type;
    int count;
    bool boss;
    Log expected;
  } cases[] = {
      {"destroySand", 1, false, {"goal destroySand"}},
      {"red", 0, true, {"goal stone"}},
      {"destroySand", 2, true, {"goal destroySand", "boss destroySand 2"}},
      {"column", -1, true, {"goal column", "boss column -1", "all counters"}},
      {"column", 0, true, {"goal column"}},
      {"column", -1, false, {"goal column"}},
      {"water", 3, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.count));
    log.clear();
    screen.bossScreen = c.boss;
    UpdateCounterAction action(c.type, c.count);
    run(action);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(BoardStateTest, CellAndStoneUpdatesTakePlacesForWhatIsThereWhenTheyRun) {
  drawn({"R_", "#B"});
  auto at = [](int x, int y) { return std::make_shared<Position>(x, y); };
  // An item names its cell directly or gives a place that is looked up when the action runs. Of
  // these four, (5,0) and (-1,0) lie outside the two by two table and are skipped, which leaves
  // two redraws in list order.
  UpdateCellsAction cells(std::vector<UpdateCellsAction::Item>{
      {nullptr, at(1, 1)}, {nullptr, at(5, 0)}, {nullptr, at(-1, 0)}, {table->getCell(0, 0), nullptr}});
  run(cells);
  EXPECT_EQ(log, (Log{"cell 1,1", "cell 0,0"})) << "places outside the table stand for no cell";

  log.clear();
  // The place (1,0) is inside the table but holds no stone, and (9,9) is outside it; both are
  // skipped in the same way.
  UpdateStonesAction stones(std::vector<UpdateStonesAction::Item>{
      {nullptr, at(1, 0)}, {nullptr, at(1, 1)}, {nullptr, at(9, 9)}, {table->getStone(0, 0), nullptr}});
  run(stones);
  EXPECT_EQ(log, (Log{"stone 1,1", "stone 0,0"})) << "an empty cell stands for no stone";
}

TEST_F(BoardStateTest, TheBackgroundIsRedrawnOnTheFirstAskAfterTheCellsSettle) {
  // Changed too recently twice, then drawn.
  board->answers = {1, 1, 2};
  RedrawCellsBackLayer action;
  run(action);
  EXPECT_EQ(log.size(), 1u);
  // At 0.5 s the wait of 0.505 s is not over, so the log still holds the one ask made by run().
  // The next 0.01 s brings the time to 0.51 s and with it the second ask.
  step(0.5f);
  EXPECT_EQ(log.size(), 1u);
  step(0.01f);
  EXPECT_EQ(log.size(), 2u) << "asked again 0.505 s later";
  step(0.505f);
  EXPECT_EQ(log.size(), 3u);
  // Two seconds would have room for three more waits, so an action that went on asking would show
  // up here.
  step(2);
  EXPECT_EQ(log.size(), 3u) << "drawn: no more asks";

  // A board gone meanwhile is not asked.
  board->answers = {1};
  run(action);
  // The level's pointer is cleared before the board is destroyed, so the waiting action finds no
  // board instead of a pointer to a dead one. The fourth entry is the ask made by run() above; no
  // fifth follows although 1 s is longer than the wait.
  level.fieldWrapper = nullptr;
  board.reset();
  step(1);
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(BoardStateTest, MotionPicturesHoldTheCycleExceptInTheOldMode) {
  PlayAnimationAction play(nullptr, "motion_stone_collect", 0, true);
  SetVisibleStoneAction visible(nullptr, false);
  // The factory is set by hand because both actions are questioned outside a run, and the second
  // one is never run at all.
  play.factory = visible.factory = &level;
  EXPECT_FLOAT_EQ(play.getDuration(), 0) << "no length before it has run";
  run(play);
  EXPECT_FLOAT_EQ(play.getDuration(), 0) << "no stone, nothing played";
  EXPECT_TRUE(play.lockCycle() && visible.lockCycle());
  // The mode is looked up at the time of the question: the same two objects that held the cycle a
  // moment ago now answer false.
  builder.mechanicsMode(std::string("old"));
  EXPECT_FALSE(play.lockCycle() || visible.lockCycle());
}

}  // namespace
}  // namespace viewactionstest
