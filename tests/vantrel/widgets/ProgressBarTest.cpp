/*
 * Checks the geometry a progress bar gives to the 200 x 40 quad it is bound to, in each direction,
 * with and without animation. A test binds the quad by its path with setBarName, calls setProgress
 * and reads the quad's position and size back. Binding takes the measures for the mode set at that
 * moment, so the order of setMode and setBarName matters. Tweens run on the shared juggler, which
 * the tests step by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetsFixture.h"
#include "display/animation/Juggler.h"
#include "display/display/Quad.h"
#include "vantrel/ui/constructor/elements/UIProgressBar.h"

using vantrel::ui::constructor::elements::UIProgressBar;

namespace {

struct ProgressBarTest : widgetstest::WidgetsTest {
  std::shared_ptr<UIProgressBar> bar = std::make_shared<UIProgressBar>();
  std::shared_ptr<lumen::display::Quad> fill = std::make_shared<lumen::display::Quad>(200, 40);

  void SetUp() override {
    WidgetsTest::SetUp();
    makeBar();
  }
  // The bar: 200 x 40 at (10, 20), inside a holder.
  void makeBar() {
    bar = std::make_shared<UIProgressBar>();
    fill = std::make_shared<lumen::display::Quad>(200, 40);
    auto holder = std::make_shared<lumen::display::Sprite>();
    holder->name("Holder");
    fill->name("Fill");
    fill->x(10);
    fill->y(20);
    holder->addChild(fill);
    bar->addChild(holder);
    scene.root->addChild(bar);
  }
  void advance(float seconds) { lumen::animation::Juggler::current()->advanceTime(seconds); }
};

TEST_F(ProgressBarTest, EachDirectionGrowsFromItsOwnEdge) {
  struct Row {
    const char* mode;
    float x, y, width, height;
  };
  // 0.25 of the bar, at once.
  const std::vector<Row> rows = {
      {UIProgressBar::MODE_LTR, 10, 20, 50, 40},
      {UIProgressBar::MODE_RTL, 160, 20, 50, 40},
      {UIProgressBar::MODE_TTB, 10, 20, 200, 10},
      {UIProgressBar::MODE_BTT, 10, 50, 200, 10},
      {"sideways", 10, 20, 50, 40},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    // A new bar and quad for each row, because the row before has already resized its own.
    makeBar();
    // The mode comes before the binding so that the right axis is measured. Right to left puts the
    // left edge at 10 + 200 - 50 = 160; bottom to top puts the top edge at 20 + 40 - 10 = 50. An
    // unknown mode acts as left to right.
    bar->setMode(row.mode);
    bar->setBarName("Holder.Fill");
    // A freshly bound bar shows full.
    EXPECT_FLOAT_EQ(fill->width(), 200);
    bar->setProgress(0.25, false);
    EXPECT_FLOAT_EQ(fill->x(), row.x);
    EXPECT_FLOAT_EQ(fill->y(), row.y);
    EXPECT_FLOAT_EQ(fill->width(), row.width);
    EXPECT_FLOAT_EQ(fill->height(), row.height);
  }
}

TEST_F(ProgressBarTest, ProgressIsCappedAtOneButNotRaisedFromBelowZero) {
  bar->setMode(UIProgressBar::MODE_RTL);
  bar->setBarName("Holder.Fill");
  bar->setProgress(1.5, false);
  EXPECT_DOUBLE_EQ(bar->progress(), 1);
  EXPECT_FLOAT_EQ(fill->width(), 200);
  EXPECT_FLOAT_EQ(fill->x(), 10);
  bar->setProgress(-0.5, false);
  EXPECT_DOUBLE_EQ(bar->progress(), -0.5);
  // A negative width mirrors the bar about its left edge.
  EXPECT_FLOAT_EQ(fill->scaleX(), -0.5f);
  // The right edge stays the anchor: 10 + 200 - (-100) = 310.
  EXPECT_FLOAT_EQ(fill->x(), 310);
}

TEST_F(ProgressBarTest, AnAnimatedProgressTweensAndALaterOneReplacesIt) {
  bar->setBarName("Holder.Fill");
  bar->setProgress(0.5, true);
  advance(0.4f);
  const float halfway = fill->width();
  EXPECT_GT(halfway, 100);
  EXPECT_LT(halfway, 200);
  // The same value again, animated: nothing happens; the tween runs on.
  bar->setProgress(0.5, true);
  advance(0.5f);
  EXPECT_FLOAT_EQ(fill->width(), 100);

  // A new target mid-way starts from where the bar stands.
  bar->setProgress(1, true);
  advance(0.2f);
  const float moving = fill->width();
  EXPECT_GT(moving, 100);
  bar->setProgress(0, true);
  advance(0.01f);
  EXPECT_LE(fill->width(), moving);
  advance(1);
  EXPECT_FLOAT_EQ(fill->width(), 0);

  // Without animation the same value applies at once and stops a running tween.
  bar->setProgress(1, true);
  advance(0.2f);
  // The target is already 1 but the width is still on its way, so an equal value must not be
  // skipped here.
  bar->setProgress(1, false);
  EXPECT_FLOAT_EQ(fill->width(), 200);
  bar->setProgress(0.3, false);
  advance(1);
  EXPECT_FLOAT_EQ(fill->width(), 60);
}

TEST_F(ProgressBarTest, AModeChangedAfterBindingKeepsTheOldMeasures) {
  bar->setBarName("Holder.Fill");
  bar->setMode(UIProgressBar::MODE_BTT);
  bar->setProgress(0.5, false);
  // Grows upwards, measured as the horizontal bar was: 200 from x 10.
  EXPECT_DOUBLE_EQ(bar->maxSize(), 200);
  EXPECT_DOUBLE_EQ(bar->startPos(), 10);
  // Half of 200 is 100, and the top lands at 10 + 200 - 100 = 110.
  EXPECT_FLOAT_EQ(fill->height(), 100);
  EXPECT_FLOAT_EQ(fill->y(), 110);
  bar->setBarName("Holder.Fill");
  // Binding again measures the vertical axis, where the quad is now 100 tall.
  EXPECT_DOUBLE_EQ(bar->maxSize(), 100);
}

TEST_F(ProgressBarTest, ABarPathThatNamesNothingLeavesTheBarUnbound) {
  bar->setBarName("Holder.Missing");
  EXPECT_EQ(bar->bar(), nullptr);
  bar->setProgress(0.5, false);
  EXPECT_FLOAT_EQ(fill->width(), 200);
  EXPECT_DOUBLE_EQ(bar->progress(), 0.5);
}

}  // namespace
