#include <gtest/gtest.h>

#include <set>

#include "display/tween/Tween.h"
#include "foundation/MemoryLog.h"
#include "vantrel/graphics/wrapperAnimators/AlphaWrapperAnimator.h"
#include "vantrel/swipe/SwipeFixture.h"

namespace swipetest {
namespace {

using StoneList = SwipeViewController::StoneList;

constexpr float PI = 3.14159265f;

// Reds at (0,0), (1,0), (1,1), (2,2) and (3,3): a chain can run along all of
// them; the other kinds can never join it.
const std::initializer_list<std::string> kBoard{
    "RRGB",
    "BRGY",
    "GBRY",
    "YGBR",
};

TEST_F(SwipeTest, AChainDragDrawsItsLinesTheSelectionOnTheLastStoneAndDimsWhatCannotJoin) {
  board(kBoard);
  chain->startSwipe(at(0, 0));
  chain->nextSwipe(at(1, 0));
  chain->nextSwipe(at(1, 1));
  ASSERT_EQ(chain->chain(), (StoneList{at(1, 0), at(1, 1)}));
  // A line from the start to the first stone and from there to the second,
  // each centred between its two stones and turned towards the second.
  ASSERT_EQ(lines()->numChildren(), 2);
  struct Line {
    float x, y, angle;
  } expected[] = {{64, 32, 0}, {96, 64, PI / 2}};
  for (int i = 0; i < 2; ++i) {
    auto* line = clip(lines(), i);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->id(), SwipeViewController::SWIPE_LINE);
    EXPECT_TRUE(line->loop);
    EXPECT_FALSE(line->touchable);
    EXPECT_FLOAT_EQ(line->x(), expected[i].x) << i;
    EXPECT_FLOAT_EQ(line->y(), expected[i].y) << i;
    EXPECT_NEAR(line->rotation(), expected[i].angle, 1e-4) << i;
  }
  // The lines lie under the stones.
  EXPECT_EQ(lines()->parent()->name(), vantrel::graphics::layers::StoneLayer::BOTTOM);
  // The latest selection burst stands on the last chained stone.
  ASSERT_GT(selections()->numChildren(), 0);
  auto* burst = clip(selections(), selections()->numChildren() - 1);
  EXPECT_EQ(burst->id(), SwipeViewController::SWIPE_SELECTION);
  EXPECT_FLOAT_EQ(burst->x(), 96);
  EXPECT_FLOAT_EQ(burst->y(), 96);

  run(0.3f);
  // Stones the chain may still reach stay lit; every other one is dimmed.
  const std::set<const GameStone*> lit(chain->visibleStones().begin(), chain->visibleStones().end());
  int dimmed = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const float alpha = wrapperAt(x, y)->alpha();
      EXPECT_FLOAT_EQ(alpha, lit.count(at(x, y)) ? 1.0f : SwipeViewController::HIDE_ALPHA) << x << "," << y;
      dimmed += alpha < 1;
    }
  EXPECT_TRUE(lit.count(at(2, 2)));
  EXPECT_FLOAT_EQ(wrapperAt(3, 0)->alpha(), SwipeViewController::HIDE_ALPHA);
  EXPECT_GE(dimmed, 10);
  // Chained stones stand enlarged, the start stone at its own size.
  EXPECT_FLOAT_EQ(wrapperAt(1, 0)->scaleX(), 1.2f);
  EXPECT_FLOAT_EQ(wrapperAt(1, 1)->scaleY(), 1.2f);
  EXPECT_FLOAT_EQ(wrapperAt(0, 0)->scaleX(), 1.0f);

  // Back along the chain to its start, then released: too short to explode,
  // the board returns to rest, (1,0) too, though its pulse of a moment ago
  // would have outlasted its shrink.
  chain->nextSwipe(at(1, 0));
  EXPECT_EQ(lines()->numChildren(), 1);
  chain->nextSwipe(at(0, 0));
  EXPECT_EQ(lines()->numChildren(), 0);
  chain->endSwipe();
  run(0.3f);
  EXPECT_EQ(lines()->numChildren(), 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      EXPECT_FLOAT_EQ(wrapperAt(x, y)->alpha(), 1.0f) << x << "," << y;
      EXPECT_FLOAT_EQ(wrapperAt(x, y)->scaleX(), 1.0f) << x << "," << y;
    }
}

TEST_F(SwipeTest, ChainedStonesPulseThenSettleAndAStoneThatLeftShrinksWithoutAPulse) {
  board(kBoard);
  const StoneList all{at(0, 0), at(1, 0), at(1, 1), at(2, 2)};
  const StoneList chained{at(1, 0), at(1, 1)};
  view->updateShowed(at(0, 0), &chained, &all);
  run(0.05f);
  // Half way up the pulse: a chained stone towards 1.44, the start towards 1.2.
  EXPECT_NEAR(wrapperAt(1, 0)->scaleX(), 1.22f, 0.02f);
  EXPECT_NEAR(wrapperAt(0, 0)->scaleX(), 1.1f, 0.02f);
  run(0.05f);
  EXPECT_NEAR(wrapperAt(1, 1)->scaleX(), 1.44f, 0.01f);
  EXPECT_NEAR(wrapperAt(0, 0)->scaleY(), 1.2f, 0.01f);
  run(0.1f);
  EXPECT_FLOAT_EQ(wrapperAt(1, 1)->scaleX(), 1.2f);
  EXPECT_FLOAT_EQ(wrapperAt(0, 0)->scaleX(), 1.0f);

  // (1,1) leaves the chain: it shrinks straight back over 0.08 s.
  const StoneList shorter{at(1, 0)};
  view->updateShowed(at(0, 0), &shorter, &all);
  run(0.04f);
  EXPECT_NEAR(wrapperAt(1, 1)->scaleX(), 1.1f, 0.01f);
  run(0.05f);
  EXPECT_FLOAT_EQ(wrapperAt(1, 1)->scaleX(), 1.0f);
  EXPECT_EQ(lines()->numChildren(), 1);
}

// How the view's modes change the picture of a chain of one stone and of
// two: the canvas build has no pulse and a half-size burst, the tutorial
// look sets sizes at once and shows no burst.
TEST_F(SwipeTest, CanvasAndTutorialModesChangeThePulseAndTheSelection) {
  struct Case {
    const char* name;
    bool canvas, tutorial;
    float chainedAfter05;  // a chained stone's scale 0.05 s in
    int bursts;
    float burstScale;
  } cases[] = {
      {"play", false, false, 1.22f, 1, 1.0f},
      {"canvas", true, false, 1.125f, 1, 0.5f},
      {"tutorial", false, true, 1.2f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board(kBoard);
    vantrel::ApplicationConfig::getInstance()->applicationType(c.canvas ? "canvas" : "desktop");
    const StoneList all{at(0, 0), at(1, 0)};
    const StoneList chained{at(1, 0)};
    const int before = selections()->numChildren();
    view->updateShowed(at(0, 0), &chained, &all, c.tutorial);
    EXPECT_EQ(lines()->numChildren(), 1);
    EXPECT_EQ(selections()->numChildren() - before, c.bursts);
    if (c.bursts) {
      EXPECT_FLOAT_EQ(clip(selections(), selections()->numChildren() - 1)->scaleX(), c.burstScale);
    }
    run(0.05f);
    EXPECT_NEAR(wrapperAt(1, 0)->scaleX(), c.chainedAfter05, 0.02f);
    run(0.2f);
    EXPECT_FLOAT_EQ(wrapperAt(1, 0)->scaleX(), 1.2f);
    // The fade is the same in every mode.
    EXPECT_FLOAT_EQ(wrapperAt(3, 3)->alpha(), SwipeViewController::HIDE_ALPHA);
    vantrel::ApplicationConfig::getInstance()->applicationType("desktop");
    level->get<vantrel::graphics::layers::StoneLayer>()->dispose();
    level.reset();
  }
}

TEST_F(SwipeTest, AChainOfOneHasNoLineAndItsBurstOnTheStartStone) {
  board(kBoard);
  const StoneList none;
  const StoneList all{at(2, 2)};
  view->updateShowed(at(2, 2), &none, &all);
  EXPECT_EQ(lines()->numChildren(), 0);
  ASSERT_EQ(selections()->numChildren(), 1);
  EXPECT_FLOAT_EQ(clip(selections(), 0)->x(), 2 * 64 + 32);
  EXPECT_FLOAT_EQ(clip(selections(), 0)->y(), 2 * 64 + 32);
  run(0.1f);
  EXPECT_NEAR(wrapperAt(2, 2)->scaleX(), 1.2f, 0.01f);
  run(0.1f);
  EXPECT_FLOAT_EQ(wrapperAt(2, 2)->scaleX(), 1.0f);
  // The burst plays once and goes back to its pool.
  run(0.5f);
  EXPECT_EQ(selections()->numChildren(), 0);
}

TEST_F(SwipeTest, ANewUpdateStopsTheFadeWhereItIsAndTheNextFadeStartsFromThere) {
  board(kBoard);
  const StoneList none;
  const StoneList one{at(0, 0)};
  view->updateShowed(nullptr, &none, &one, true);
  run(0.07f);
  const float reached = wrapperAt(3, 0)->alpha();
  EXPECT_GT(reached, SwipeViewController::HIDE_ALPHA + 0.1f);
  EXPECT_LT(reached, 0.9f);
  // Everything lit again: the first fade stops, the second starts from `reached`.
  const StoneList all{at(0, 0), at(3, 0)};
  view->updateShowed(nullptr, &none, &all, true);
  ASSERT_NE(view->animator(), nullptr);
  bool found = false;
  for (const auto& entry : view->animator()->views())
    if (entry.wrapper() == wrapperAt(3, 0)) {
      found = true;
      EXPECT_FLOAT_EQ(entry.alphaFrom(), reached);
      EXPECT_FLOAT_EQ(entry.alphaTo(), 1.0f);
    }
  EXPECT_TRUE(found);
  // A stone already at its alpha is left out of the fade.
  for (const auto& entry : view->animator()->views()) EXPECT_NE(entry.wrapper(), wrapperAt(0, 0));
  run(0.2f);
  EXPECT_FLOAT_EQ(wrapperAt(3, 0)->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(wrapperAt(1, 1)->alpha(), SwipeViewController::HIDE_ALPHA);
  EXPECT_EQ(view->animator(), nullptr);
}

TEST_F(SwipeTest, LineClipsComeBackToTheirPoolOnEveryRedraw) {
  board(kBoard);
  const StoneList all{at(0, 0), at(1, 0), at(1, 1), at(2, 2), at(3, 3)};
  const StoneList chained{at(1, 0), at(1, 1), at(2, 2), at(3, 3)};
  const std::size_t idle = vantrel::graphics::pools::EffectsPool::idleCount(SwipeViewController::SWIPE_LINE);
  for (int i = 0; i < 5; ++i) {
    view->updateShowed(at(0, 0), &chained, &all, true);
    EXPECT_EQ(lines()->numChildren(), 4);
    EXPECT_EQ(vantrel::graphics::pools::EffectsPool::idleCount(SwipeViewController::SWIPE_LINE), idle - 4);
  }
  view->clearLines();
  EXPECT_EQ(vantrel::graphics::pools::EffectsPool::idleCount(SwipeViewController::SWIPE_LINE), idle);
}

// A stone whose view goes while it is faded or captured (it exploded, the
// board was shuffled) is skipped: nothing touches the view afterwards.
TEST_F(SwipeTest, AViewThatGoesDuringAFadeOrWhileCapturedIsLeftAlone) {
  board(kBoard);
  const StoneList none;
  const StoneList chained{at(1, 0)};
  const StoneList one{at(0, 0)};
  view->updateShowed(at(0, 0), &chained, &one);
  run(0.05f);
  stones->removeWrapper(at(3, 3), true);
  stones->removeWrapper(at(0, 0), true);
  run(0.3f);
  EXPECT_FLOAT_EQ(wrapperAt(2, 3)->alpha(), SwipeViewController::HIDE_ALPHA);
  // The captured start stone's view is gone: the next update releases nothing.
  view->updateShowed(nullptr, &none, &one);
  run(0.3f);
  EXPECT_FLOAT_EQ(wrapperAt(1, 0)->scaleX(), 1.0f);
}

TEST_F(SwipeTest, WithoutArtForTheEffectsTheChainIsDrawnWithoutThemAndSaysSoOnce) {
  board(kBoard);
  auto stonesOnly = std::make_shared<vantrel::graphics::pools::PoolConfig>();
  assets->appendConfig(*stonesOnly, R"({"red": {"type": "fast", "armature": "gem", "animations": ["idle"], "count": 1}})");
  vantrel::graphics::pools::ArmaturePool::init(stonesOnly);
  const std::size_t mark = foundation::MemoryLog::instance().lines().size();
  const StoneList all{at(0, 0), at(1, 0), at(1, 1)};
  const StoneList chained{at(1, 0), at(1, 1)};
  for (int i = 0; i < 3; ++i) view->updateShowed(at(0, 0), &chained, &all);
  EXPECT_EQ(lines()->numChildren(), 0);
  EXPECT_EQ(selections()->numChildren(), 0);
  run(0.3f);
  EXPECT_FLOAT_EQ(wrapperAt(1, 1)->scaleX(), 1.2f);
  EXPECT_FLOAT_EQ(wrapperAt(3, 3)->alpha(), SwipeViewController::HIDE_ALPHA);
  int told = 0;
  const auto& log = foundation::MemoryLog::instance().lines();
  for (std::size_t i = mark; i < log.size(); ++i) told += log[i].find("swipe_effect_swipe_line") != std::string::npos;
  EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace swipetest
