// The board glow's outline, the flares' blinks and the timers of the
// platform glow, the friend help and the gravity hint, on the tween clock of
// the fixture's juggler.
#include <gtest/gtest.h>

#include <set>

#include "display/particles/PDParticleSystemOptimized.h"
#include "host/engine/DrawCall.h"
#include "host/engine/RenderQueue.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/CameraMoveEndAction.h"
#include "vantrel/game/timeline/actions/view/CameraMoveStartAction.h"
#include "vantrel/graphics/gfx/Cell.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/FriendHelpHintObject.h"
#include "tests/vantrel/blockerfx/BlockerFixture.h"
#include "vantrel/graphics/FieldGlow.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/states/BonusState.h"
#include "vantrel/graphics/wrapperAnimators/CellAnimator.h"
#include "vantrel/graphics/layers/FlareLayer.h"
#include "vantrel/graphics/layers/FriendHelpLayer.h"
#include "vantrel/graphics/layers/GravityHintLayaer.h"
#include "vantrel/graphics/layers/PlatformGlowLayer.h"

namespace {

using namespace vantrel::game;
using blockerfx::BoardWithView;
namespace layers = vantrel::graphics::layers;

TEST(BoardGlow, OutlinesTheBoardOnceWithOnePointPerOuterEdge) {
  BoardWithView board(7);  // 8 x 8, every cell
  auto wrapper = board.level.get<vantrel::graphics::FieldWrapper>();
  vantrel::graphics::FieldGlow* glow = wrapper->fieldGlow();
  ASSERT_TRUE(glow);
  // Hiding a glow that was never shown must be harmless and must not switch it on.
  glow->hideGlow();  // nothing to hide
  EXPECT_FALSE(glow->shown());
  wrapper->showGlow();
  ASSERT_TRUE(glow->shown());
  glow->populate();  // already shown: not doubled
  // Only edges on the outside of the board count: 8 along the top and 8 along the bottom make 16
  // horizontal points, and the left and right sides make 16 vertical ones. A second populate that
  // added again would give 32.
  EXPECT_EQ(glow->horizontal()->emitPoints().size(), 16u);
  EXPECT_EQ(glow->vertical()->emitPoints().size(), 16u);
  EXPECT_EQ(glow->numChildren(), 2);
  // Top edge of the top-left cell, left edge of the bottom-left one.
  const auto& cell = *board.level.get<layers::CellsLayer>()->getCell(0, 0);
  EXPECT_FLOAT_EQ(glow->horizontal()->emitPoints().front().x, cell.x());
  // The point lies 32 above the cell's own position, on its top edge.
  EXPECT_FLOAT_EQ(glow->horizontal()->emitPoints().front().y, cell.y() - 32);
  // One draw call per outline: each system's points are drawn together.
  board.level.graphics.step(1.f / 60, 60);
  board.level.graphics.engine.step();
  const auto& engine = board.level.graphics.engine;
  // Collects the renderers of both outlines, so that a draw call can be recognised as the glow's
  // by the first renderer it covers.
  std::set<const host::engine::MeshRenderer*> points(glow->horizontal()->renderers().begin(),
                                                      glow->horizontal()->renderers().end());
  points.insert(glow->vertical()->renderers().begin(), glow->vertical()->renderers().end());
  int glowCalls = 0;
  // All points of one system share a call, so two outlines cost 2 calls; points drawn singly would
  // cost up to 32.
  for (const auto& call : engine.drawCalls())
    if (points.count(engine.renderQueue().renderers()[call.firstRenderer])) ++glowCalls;
  EXPECT_EQ(glowCalls, 2);
  wrapper->hideGlow();
  EXPECT_FALSE(glow->shown());
  EXPECT_EQ(glow->numChildren(), 0);
}

// Entering the bonus state by name shows the glow at alpha 0 and fades it in; endState fades it
// out, and only when that is done is the glow taken off and its flag cleared.
TEST(BoardGlow, FadesInForTheBonusPlayOutAndOutAtItsEnd) {
  BoardWithView board(7);
  auto wrapper = board.level.get<vantrel::graphics::FieldWrapper>();
  vantrel::graphics::FieldGlow* glow = wrapper->fieldGlow();
  ASSERT_TRUE(glow);
  wrapper->setState(vantrel::graphics::states::BonusState::NAME);
  ASSERT_TRUE(glow->shown());
  EXPECT_TRUE(wrapper->glowShowed());
  EXPECT_FLOAT_EQ(glow->alpha(), 0);
  // Thirty frames are enough for the whole fade, here and again after endState.
  for (int i = 0; i < 30; ++i) board.level.game->displayFrame();
  EXPECT_FLOAT_EQ(glow->alpha(), 1);
  auto* state = dynamic_cast<vantrel::graphics::states::BonusState*>(wrapper->currentState());
  ASSERT_TRUE(state);
  state->endState();
  EXPECT_TRUE(glow->shown());  // still fading out
  for (int i = 0; i < 30; ++i) board.level.game->displayFrame();
  EXPECT_FALSE(glow->shown());
  EXPECT_FALSE(wrapper->glowShowed());
  EXPECT_FLOAT_EQ(glow->alpha(), 1);  // the next glow starts unfaded
}

// Plays random moves until one makes platforms travel, and checks the glow on every frame of that
// move.
TEST(BoardGlow, GoesOffWhilePlatformsMoveAndComesBackAfter) {
  BoardWithView board(62, 5);
  auto wrapper = board.level.get<vantrel::graphics::FieldWrapper>();
  vantrel::graphics::FieldGlow* glow = wrapper->fieldGlow();
  ASSERT_TRUE(glow);
  wrapper->showGlow();
  int movingFrames = 0, glowingWhileMoving = 0;
  auto& level = board.level;
  // Stops after the first move that moved a platform. At least two frames are played for a move
  // even if the game does not report itself busy.
  for (int move = 0; move < 6 && movingFrames == 0 && level.game->playRandomMove(level.random); ++move)
    for (int frame = 0; frame < 4000 && (frame < 2 || level.game->busy()); ++frame) {
      level.game->displayFrame();
      bool moving = false;
      // A frame counts as moving when any stone's view is driven by a CellAnimator.
      for (const auto& [stone, view] : level.scene->stones().wrappers())
        moving |= view && dynamic_cast<vantrel::graphics::wrapperAnimators::CellAnimator*>(view->currentAnimator());
      movingFrames += moving;
      glowingWhileMoving += moving && glow->shown();
    }
  // Without a single moving frame the check for zero glowing frames would pass while testing
  // nothing.
  ASSERT_GT(movingFrames, 0);
  EXPECT_EQ(glowingWhileMoving, 0);
  level.settle();
  // Nothing here calls showGlow a second time, so the glow has come back by itself.
  EXPECT_TRUE(glow->shown());
  EXPECT_TRUE(wrapper->glowShowed());
}

// On a level against the computer the player's stack of three bonuses
// lights the board's edge until the stack is spent; a camera glide takes the
// outline off and its end draws it again.
TEST(BoardGlow, ShinesWhileTheStackOfBonusesAgainstTheOpponentIsReady) {
  BoardWithView board(41);
  auto& level = board.level;
  auto* boss = level.game->factory->bossAIController;
  ASSERT_TRUE(boss && boss->isBossLevel());
  auto wrapper = level.get<vantrel::graphics::FieldWrapper>();
  vantrel::graphics::FieldGlow* glow = wrapper->fieldGlow();
  ASSERT_TRUE(glow);
  boss->userMarchAction();
  for (int bonus = 1; bonus <= 3; ++bonus) {
    // Checked before each bonus, so neither the first nor the second may light the edge; only the
    // third does, after its frame.
    EXPECT_FALSE(glow->shown()) << "before bonus " << bonus;
    boss->bonusCreated(2, 2);
    level.game->displayFrame();
  }
  EXPECT_EQ(boss->count(), 3);
  EXPECT_TRUE(glow->shown());
  EXPECT_TRUE(wrapper->glowShowed());

  namespace view = vantrel::game::timeline::actions::view;
  auto& timeline = *level.game->timeline;
  // No frame is played between adding the action and the checks: it has to take effect within
  // addAction itself.
  timeline.addAction(std::make_shared<view::CameraMoveStartAction>(0.1f), 0);
  EXPECT_FALSE(glow->shown()) << "off for the glide";
  // The two flags part here: glowShowed stays true while the outline itself is off. It tells a
  // glow interrupted by the glide from one that has ended.
  EXPECT_TRUE(wrapper->glowShowed());
  for (int i = 0; i < 10; ++i) level.game->displayFrame();
  timeline.addAction(std::make_shared<view::CameraMoveEndAction>(), 0);
  EXPECT_TRUE(glow->shown()) << "drawn again where the glide ended";

  // Emptying the stack clears both flags after one frame, unlike the glide, which cleared only the
  // outline.
  boss->resetBonuses();
  level.game->displayFrame();
  EXPECT_FALSE(glow->shown());
  EXPECT_FALSE(wrapper->glowShowed());
}

TEST(Flares, ThreeStonesBlinkHalfASecondApartAndAStoneThatLeftDoesNot) {
  BoardWithView board(7);
  auto flares = board.level.get<layers::FlareLayer>();
  // With the layer's own timer stopped, only the calls made here can add blinks or series.
  flares->stopTimer();
  flares->showHint();
  const int before = flares->blinksShown();
  // The first blink comes almost at once, the next ones as the time passes 0.51 and 1.01 s. By
  // 1.51 s the series is over and adds no fourth.
  board.level.graphics.step(0.01f);
  EXPECT_EQ(flares->blinksShown(), before + 1);
  EXPECT_EQ(flares->numChildren(), 1);
  board.level.graphics.step(0.5f);
  EXPECT_EQ(flares->blinksShown(), before + 2);
  board.level.graphics.step(0.5f);
  EXPECT_EQ(flares->blinksShown(), before + 3);
  board.level.graphics.step(0.5f);
  EXPECT_EQ(flares->blinksShown(), before + 3);
  EXPECT_EQ(flares->numChildren(), 0);  // each blink leaves when it ends
  // Not the board's stone at its place any more.
  flares->addHintDelayed(std::make_shared<GameStone>(StoneType::RED, 0, 0));
  EXPECT_EQ(flares->blinksShown(), before + 3);
  // The board's own stone object at (0, 0) blinks, and without waiting for a step; the new stone
  // above had the same position but was a different object.
  flares->addHintDelayed(board.field().getStone(0, 0));
  EXPECT_EQ(flares->blinksShown(), before + 4);
  // Every third second a series, whatever the board holds.
  const int series = flares->seriesShown();
  // Any six ticks in a row hold two that are a third one, so the result does not depend on where
  // the count stood before.
  for (int i = 0; i < 6; ++i) flares->onTick(1000);
  EXPECT_EQ(flares->seriesShown(), series + 2);
}

// Kept outside the layer, so a test can read the counts without reaching into the class.
struct Calls {
  int shows = 0;
  int stops = 0;
};

// Counts the calls that reach show and stop through the virtual methods, then passes them on so
// that the layer's real timing still runs.
class CountingPlatformGlow : public layers::PlatformGlowLayer {
 public:
  explicit CountingPlatformGlow(Calls& calls) : _calls(calls) {}
  void show() override {
    ++_calls.shows;
    PlatformGlowLayer::show();
  }
  void stop() override {
    ++_calls.stops;
    PlatformGlowLayer::stop();
  }

 private:
  // Held by reference, so the counts must outlive the layer; the tests declare them before it, and
  // they are destroyed after it.
  Calls& _calls;
};

TEST(PlatformGlow, ShowsFiveSecondsAfterTheHintsStartAndGoesOutFourSecondsLater) {
  demoboard::Graphics clock;
  {
    Calls calls;
    auto glow = std::make_shared<CountingPlatformGlow>(calls);
    glow->startTimer();
    // 49 steps of 0.1 s stop at 4.9 s, just short of the five; two more reach 5.1 s. The margin on
    // both sides keeps float rounding out of the result.
    clock.step(0.1f, 49);
    EXPECT_EQ(calls.shows, 0);
    clock.step(0.1f, 2);
    EXPECT_EQ(calls.shows, 1);
    // Taken after the show, so that stop calls made on the way there do not matter. From here 3.9
    // s must add none and 4.1 s exactly one.
    const int stops = calls.stops;
    clock.step(0.1f, 39);
    EXPECT_EQ(calls.stops, stops);
    clock.step(0.1f, 2);
    EXPECT_EQ(calls.stops, stops + 1);
    clock.step(1.f, 20);
    EXPECT_EQ(calls.shows, 1);  // back only through a new start
  }
  {
    Calls calls;
    auto glow = std::make_shared<CountingPlatformGlow>(calls);
    glow->startTimer();
    // Four seconds have run when the timer is stopped, one short of the show; ten more must not
    // bring it.
    clock.step(0.5f, 8);
    glow->stopTimer();
    clock.step(0.5f, 20);
    EXPECT_EQ(calls.shows, 0);
  }
}

// Counts the times a hint is asked for, whether or not there is a stone to put a bubble on.
class CountingFriendHelp : public layers::FriendHelpLayer {
 public:
  void showHint() override {
    ++shows;
    FriendHelpLayer::showHint();
  }
  int shows = 0;
};

TEST(FriendHelp, EverySevenSecondsOfInactivityAndLockHoldsItBack) {
  demoboard::Graphics clock;
  auto help = std::make_shared<CountingFriendHelp>();
  help->startTimer();
  // 6.9 s bring no hint and 7.1 s the first. Seven more seconds lead to 14.1 s and the second, so
  // the timer renews itself.
  clock.step(0.1f, 69);
  EXPECT_EQ(help->shows, 0);
  clock.step(0.1f, 2);
  EXPECT_EQ(help->shows, 1);
  clock.step(0.1f, 70);  // no milk stones: the cycle goes on
  EXPECT_EQ(help->shows, 2);
  help->lock();
  // Twenty seconds would hold two more hints if the lock did not stop them.
  clock.step(1.f, 20);
  EXPECT_EQ(help->shows, 2);
  // The time spent locked does not count: 6.9 s after unlock there is still no hint, and at 7.1 s
  // the third comes.
  help->unlock();  // a full wait again
  clock.step(0.1f, 69);
  EXPECT_EQ(help->shows, 2);
  clock.step(0.1f, 2);
  EXPECT_EQ(help->shows, 3);
  help->stopTimer();
  clock.step(1.f, 20);
  EXPECT_EQ(help->shows, 3);
}

TEST(FriendHelp, ABubblePopsOnAMilkStoneAndGoesTwoSecondsLater) {
  BoardWithView board(7);
  // The stone's own coordinates repeat the place it is put at, so the stone and the table agree on
  // where it is.
  board.field().table()->putStone(3, 3, std::make_shared<GameStone>(StoneType::MILK, 3, 3));
  auto help = board.level.get<layers::FriendHelpLayer>();
  help->showHint();
  board.level.graphics.step(0.05f, 21);  // within the half-second jitter
  // An ASSERT, because front on an empty list would be undefined.
  ASSERT_EQ(help->hints().size(), 1u);
  const auto& bubble = *help->hints().front();
  const auto expected = board.level.get<layers::CellsLayer>()->getPoint(3, 3);
  EXPECT_FLOAT_EQ(bubble.x(), expected.x);
  EXPECT_FLOAT_EQ(bubble.y(), expected.y);
  // At 1.05 s the bubble was up; this brings the time since showHint to 2.05 s, when it must be
  // gone. The reference to the bubble is not to be read after this step.
  board.level.graphics.step(0.05f, 20);
  EXPECT_TRUE(help->hints().empty());
  help->stopTimer();
}

TEST(GravityHint, FiveSecondsAfterTheHintsStartThenEveryTen) {
  demoboard::Graphics clock;
  auto hint = std::make_shared<layers::GravityHintLayaer>();
  // The delay passed in covers only the first hint, shown between 4.9 and 5.1 s. The next follows
  // ten seconds on, within the 15.1 s reached below.
  hint->startTimer(layers::GravityHintLayaer::DELAY_AFTER_ACTIVE);
  clock.step(0.1f, 49);
  EXPECT_EQ(hint->hintsShown(), 0);
  clock.step(0.1f, 2);
  EXPECT_EQ(hint->hintsShown(), 1);
  clock.step(0.1f, 100);
  EXPECT_EQ(hint->hintsShown(), 2);
  hint->stopTimer();
  clock.step(1.f, 30);
  EXPECT_EQ(hint->hintsShown(), 2);
}

}  // namespace
