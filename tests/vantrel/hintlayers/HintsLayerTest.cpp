// The move hint on a demo level's board view: its timer on the tween clock of
// the level's juggler, the pulse and the nudge on the stones' own views, the
// rune arrows' exit test, and a level left while a hint shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/vantrel/support/DemoBoardScene.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/HintsLayerParticled.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace {

using namespace vantrel::game;
namespace layers = vantrel::graphics::layers;

// A settled level put into play, with the hints layer the game itself made. The order matters:
// state and replay flag first, then the timer is stopped, so that each test starts with no hint
// pending and arms its own.
struct HintBoard {
  explicit HintBoard(int number = 7, int seed = 1) : level(number, seed) {
    level.settle();
    // As the level state starts play; the bare board scene starts no state.
    level.get<vantrel::graphics::FieldWrapper>()->setState("playState");
    // m3's seeded board is built as a replay; a player's is not.
    field().replay = false;
    hints = level.get<layers::HintsLayer>();
    hints->stopTimer();
  }
  GameField& field() { return *level.get<GameField>(); }
  // The inner view, which hints move and scale; its rest position is 0, 0 at scale 1. Null when
  // the stone has no wrapper.
  vantrel::graphics::gfx::BaseStoneGfx* view(const GameStone* stone) {
    auto* wrapper = level.get<layers::StoneLayer>()->getStoneWrapper(stone);
    return wrapper ? wrapper->view().get() : nullptr;
  }
  // A match of two stones beside the central one, moved in the direction.
  std::shared_ptr<Combination> combination(int x, int y, const Direction* direction) {
    // Picked by place, not by kind: for (1, 1) they are (2, 2) and (3, 2), so x + 2 and y + 1 must
    // lie on the board. The list is a member because a test reads it after the call; the next call
    // overwrites it.
    partners = {field().getStone(x + 1, y + 1).get(), field().getStone(x + 2, y + 1).get()};
    return std::make_shared<Combination>(field().getStone(x, y).get(), direction, &partners, nullptr);
  }
  void step(float seconds, int frames = 1) { level.graphics.step(seconds, frames); }

  demoboard::Level level;
  std::shared_ptr<layers::HintsLayer> hints;
  Combination::StoneList partners;
};

TEST(HintsLayer, TheGameUsesTheParticledLayerAndItKnowsTheBoard) {
  HintBoard board;
  // The level hands the layer out as the base type, so only the cast shows which class was made.
  auto* particled = dynamic_cast<layers::HintsLayerParticled*>(board.hints.get());
  ASSERT_NE(particled, nullptr);
  EXPECT_TRUE(particled->systemH() && particled->systemV()) << "made once when the level is built";
  EXPECT_EQ(board.hints->name(), "layer_field_hints");
}

TEST(HintsLayer, ShowsTheBestMoveFiveSecondsAfterTheLastStart) {
  HintBoard board;
  // Held to compare by pointer: the layer must show this very combination, not an equal one.
  auto best = board.level.get<unitTest::behaviorPatterns::HintsManager>()->getBestCombination();
  ASSERT_TRUE(best) << "the analysis ran at the end of the last cycle";
  // The tests count from here, so they do not depend on what was shown while the board was set up.
  const int before = board.hints->hintsShown();
  board.hints->startTimer(5);
  board.step(0.1f, 30);
  board.hints->startTimer(5);  // re-armed: counts from here
  // 4.5 s after the second start but 7.5 s after the first. If the first timer were still running,
  // its hint would have come at 5 s.
  board.step(0.1f, 45);
  EXPECT_EQ(board.hints->hintsShown(), before);
  board.step(0.1f, 10);
  EXPECT_EQ(board.hints->hintsShown(), before + 1) << "once, not twice";
  // front() below needs an entry, hence ASSERT.
  ASSERT_EQ(board.hints->showed().size(), 1u);
  EXPECT_EQ(board.hints->showed().front(), best);
  EXPECT_TRUE(board.hints->isShowed(best->stone()));
  // The animations start with the clock, not inside the call that shows the hint.
  board.step(0.05f, 2);
  EXPECT_TRUE(board.hints->hasHintAnimation(best->stone()));
  // Ten seconds is twice the delay, so a timer that armed itself again would have raised the
  // count.
  board.step(1.f, 10);
  EXPECT_EQ(board.hints->hintsShown(), before + 1) << "the hint loops on its stones, it is not asked again";
  // Stopping takes away the hint on show as well as the pending timer.
  board.hints->stopTimer();
  EXPECT_EQ(board.hints->animatedCount(), 0u);
  EXPECT_FALSE(board.hints->hasHintAnimation(best->stone()));
}

TEST(HintsLayer, LockDefersTheStartUntilUnlockAndStopForgetsIt) {
  HintBoard board;
  const int before = board.hints->hintsShown();
  // Only a start made while locked is carried out by unlock, so 6 s pass without a hint.
  board.hints->unlock(2);  // nothing was deferred
  board.step(0.1f, 60);
  EXPECT_EQ(board.hints->hintsShown(), before);

  board.hints->lock();
  board.hints->startTimer(5);
  EXPECT_TRUE(board.hints->needResume());
  board.step(0.1f, 60);
  EXPECT_EQ(board.hints->hintsShown(), before) << "locked";
  // The delay given to unlock counts, not the 5 s of the deferred start: nothing after 1.9 s, one
  // hint after 2.1 s.
  board.hints->unlock(2);
  board.step(0.1f, 19);
  EXPECT_EQ(board.hints->hintsShown(), before);
  board.step(0.1f, 2);
  EXPECT_EQ(board.hints->hintsShown(), before + 1) << "2 s after the unlock";

  // Ends the hint of the first half, so the second half starts clean.
  board.hints->stopTimer();
  board.hints->lock();
  board.hints->startTimer(5);
  // Called while still locked: it withdraws the deferred start, and the unlock after it has
  // nothing left to resume.
  board.hints->stopTimer();
  board.hints->unlock(1);
  board.step(0.1f, 80);
  EXPECT_EQ(board.hints->hintsShown(), before + 1) << "the stop forgot the deferred start";
}

TEST(HintsLayer, NothingDuringAReplayOrOutsideThePlayState) {
  HintBoard board;
  const int before = board.hints->hintsShown();
  // The play state is already set by the board, so the replay flag alone holds the hint back here.
  board.field().replay = true;
  board.hints->startTimer(5);
  board.step(0.1f, 60);
  EXPECT_EQ(board.hints->hintsShown(), before);
  board.field().replay = false;

  auto wrapper = board.level.get<vantrel::graphics::FieldWrapper>();
  // A copy of the name, needed to return to the state after it has been changed.
  const std::string state = wrapper->currentStateName();
  ASSERT_EQ(state, "playState");
  wrapper->setState("bonusState");
  // Asked for directly, without the timer, so only the state decides. The same call after the
  // state is restored does show a hint.
  board.hints->showHint();
  EXPECT_EQ(board.hints->hintsShown(), before);
  EXPECT_FALSE(board.hints->waitingForAnalysis()) << "nothing to wait for outside play";
  wrapper->setState(state);
  board.hints->showHint();
  EXPECT_EQ(board.hints->hintsShown(), before + 1);
}

// m3's window opens its seeded board to the player: idle for five seconds,
// the hint shows; the bare scene (a replay's) shows none.
TEST(HintsLayer, TheBoardSceneOpenedToAPlayerHintsAfterFiveIdleSeconds) {
  for (bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "opened" : "bare");
    // Not a HintBoard, which would set the play state and stop the timer by itself; here enterPlay
    // has to do the work.
    demoboard::Level level(7, 1);
    if (opened) level.scene->enterPlay();
    // Level 7 opens at rest: the idle time runs from the start.
    auto hints = level.get<layers::HintsLayer>();
    // At 60 frames a second 270 frames are 4.5 s, and the 60 that follow make 5.5 s, one on each
    // side of the five seconds.
    for (int frame = 0; frame < 270; ++frame) level.game->displayFrame();
    EXPECT_EQ(hints->hintsShown(), 0) << "not yet";
    for (int frame = 0; frame < 60; ++frame) level.game->displayFrame();
    EXPECT_EQ(hints->hintsShown(), opened ? 1 : 0);
    EXPECT_EQ(level.get<vantrel::graphics::FieldWrapper>()->currentStateName(), opened ? "playState" : "");
  }
}

TEST(HintsLayer, TheMovedStoneNudgesThePlainOnePulsesAndClearPutsThemBack) {
  HintBoard board;
  // The cast gives both entries one type; a bare nullptr would keep the list from being deduced. A
  // null direction means that no stone moves, so the central one pulses like its partners.
  for (const Direction* direction : {Direction::RIGHT, static_cast<const Direction*>(nullptr)}) {
    SCOPED_TRACE(direction ? "nudge" : "pulse");
    auto combination = board.combination(1, 1, direction);
    // Skips the timer and the choice of the best move; the stones are animated just as they are
    // given.
    board.hints->showRegular(combination);
    auto* central = board.view(combination->stone());
    auto* partner = board.view(board.partners[0]);
    ASSERT_TRUE(central && partner);
    board.step(0.1f);
    if (direction) {
      EXPECT_GT(central->x(), 1.f) << "towards its partner";
      EXPECT_FLOAT_EQ(central->y(), 0);
      EXPECT_FLOAT_EQ(central->scaleX(), 1);
    } else {
      EXPECT_GT(central->scaleX(), 1.01f);
      EXPECT_FLOAT_EQ(central->x(), 0);
    }
    // The partner pulses in both cases; only the central stone's animation depends on the
    // direction.
    EXPECT_GT(partner->scaleX(), 1.01f);
    // Two series 1.8 s apart: at rest in the pause, moving again after it.
    board.step(0.1f, 9);
    EXPECT_NEAR(partner->scaleX(), 1, 1e-3);
    // 2.0 s after the show, so 0.2 s into the second series, which begins at 1.8 s. The clear that
    // follows therefore interrupts a running animation.
    board.step(0.1f, 10);
    EXPECT_GT(partner->scaleX(), 1.01f) << "the second series";
    board.hints->clear();
    for (auto* view : {central, partner}) {
      EXPECT_FLOAT_EQ(view->x(), 0);
      EXPECT_FLOAT_EQ(view->y(), 0);
      EXPECT_FLOAT_EQ(view->scaleX(), 1);
      EXPECT_FLOAT_EQ(view->scaleY(), 1);
    }
    board.step(0.1f, 5);
    EXPECT_FLOAT_EQ(partner->scaleX(), 1) << "nothing runs after the clear";
  }
}

TEST(HintsLayer, ARuneLeavesThroughItsFallNeighbourOrATeleport) {
  HintBoard board;
  GameField& field = board.field();
  GameStone& stone = *field.getStone(3, 3);
  GameCell& cell = *field.getCell(3, 3);
  GameCell& below = *field.getCell(3, 4);
  // The check depends on it: with the direction BOTTOM the fall neighbour of (3, 3) is the cell at
  // (3, 4).
  ASSERT_EQ(cell.getDirection(), Direction::BOTTOM);
  EXPECT_TRUE(board.hints->haveExitPath(&stone));
  below.isNull = true;
  EXPECT_FALSE(board.hints->haveExitPath(&stone)) << "the fall neighbour is no board cell";
  // A value other than zero makes the cell an entrance. It is set while the neighbour is still
  // null, so the teleport alone gives the way out.
  cell.setTeleportIn(1);
  EXPECT_TRUE(board.hints->haveExitPath(&stone)) << "a teleport entrance always leads out";
  // Puts the column back, so the next answer comes from the board's edge and not from the changes
  // above.
  cell.setTeleportIn(0);
  below.isNull = false;
  GameStone& bottom = *field.getStone(3, field.table()->height() - 1);
  EXPECT_FALSE(board.hints->haveExitPath(&bottom)) << "its fall neighbour is outside the board";
  // No stone has no exit path; the call accepts null.
  EXPECT_FALSE(board.hints->haveExitPath(nullptr));
}

TEST(HintsLayer, LeavingTheLevelWhileAHintShowsLeavesNothingRunning) {
  HintBoard board;
  // 0.5 s is over within the 0.8 s stepped below, so the hint is on show when the level goes.
  board.hints->startTimer(0.5);
  board.step(0.1f, 8);
  ASSERT_GT(board.hints->animatedCount(), 0u);
  auto* particled = dynamic_cast<layers::HintsLayerParticled*>(board.hints.get());
  ASSERT_NE(particled, nullptr);
  // Starts the goal hint's path as well, so both kinds of hint are asked for before the level is
  // left.
  particled->showRequirementHint();
  // Drops the test's own hold on the layer; with it the layer would outlive the level, and its
  // destruction would not be tested.
  board.hints.reset();
  // The clock goes on after the level, its board and graphics gone.
  board.level.scene.reset();
  board.level.game.reset();
  // 4 s covers more than two series of the stone animations. No check follows: the test passes
  // when the clock can run on without reaching a destroyed object.
  board.step(0.1f, 40);
}

}  // namespace
