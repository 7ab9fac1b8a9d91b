// The wave animators stand ready for a wave decoration layer (nothing
// builds wave paths yet): an object's start along its pass, the endless
// loop, and the linear pass from an exit portal to an entry portal with
// its clipping at both.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "display/display/Sprite.h"
#include "display/core/Lumen.h"
#include "host/headless/HeadlessEngine.h"
#include "vantrel/game/Direction.h"
#include "vantrel/graphics/layers/wave/WavePathData.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimatableAnimator.h"
#include "vantrel/graphics/wrapperAnimators/CicledAnimator.h"
#include "vantrel/graphics/wrapperAnimators/LinearAnimator.h"

namespace {

using foundation::geom::Point;
using vantrel::game::Direction;
using vantrel::graphics::layers::wave::WavePathData;
using vantrel::graphics::layers::wave::WavePathItem;
using vantrel::graphics::wrapperAnimators::BezierAnimatableAnimator;
using vantrel::graphics::wrapperAnimators::CicledAnimator;
using vantrel::graphics::wrapperAnimators::LinearAnimator;

WavePathData pathOf(int index, const std::vector<Point>& points, bool cycled = false) {
  std::vector<WavePathItem> items;
  for (const Point& p : points) items.emplace_back(nullptr, p);
  return WavePathData(index, items, cycled);
}

// Sprites draw through an engine back-end; clip windows need a stage.
class WaveAnimators : public ::testing::Test {
 protected:
  ~WaveAnimators() override { lumen->dispose(); }
  host::headless::HeadlessEngine engine;
  std::shared_ptr<lumen::display::Sprite> root = std::make_shared<lumen::display::Sprite>();
  std::shared_ptr<lumen::core::Lumen> lumen = std::make_shared<lumen::core::Lumen>(root);
};

float angle(float radians) {
  const float turn = 2 * std::numbers::pi_v<float>;
  return std::fmod(std::fmod(radians, turn) + turn, turn);
}

TEST_F(WaveAnimators, AnObjectStartsItsShareOfThePassInAndFacesTheWayItGoes) {
  const std::vector<Point> row = {{32, 32}, {96, 32}, {160, 32}, {224, 32}};
  auto sprite = std::make_shared<lumen::display::Sprite>();
  BezierAnimatableAnimator wave(sprite.get(), pathOf(2, row), 0.01);
  EXPECT_NEAR(wave.totalTime(), wave.totalLength() * 0.01, 1e-9);
  EXPECT_NEAR(wave.currentTime(), wave.totalTime() / 2, 1e-9);
  EXPECT_NEAR(wave.progress(), 0.5f, 1e-6);
  // Straight knots: the spline is the row itself.
  EXPECT_NEAR(sprite->x(), 128, 0.5);
  EXPECT_NEAR(sprite->y(), 32, 1e-3);
  wave.advanceTime(0.1f);
  EXPECT_GT(sprite->x(), 128);
  EXPECT_NEAR(angle(sprite->rotation()), 0, 1e-3) << "rightwards";
  // A whole pass later it is where it was.
  const float x = sprite->x();
  wave.advanceTime(static_cast<float>(wave.totalTime()));
  EXPECT_NEAR(sprite->x(), x, 0.5);
}

TEST_F(WaveAnimators, APathOfOneItemLeavesTheObjectAlone) {
  auto sprite = std::make_shared<lumen::display::Sprite>();
  sprite->x(5);
  BezierAnimatableAnimator wave(sprite.get(), pathOf(0, {{32, 32}}), 0.01);
  LinearAnimator line(sprite.get(), pathOf(0, {}), 0.01);
  wave.advanceTime(1);
  line.advanceTime(1);
  EXPECT_FLOAT_EQ(sprite->x(), 5);
  EXPECT_EQ(wave.totalTime(), 0);
}

TEST_F(WaveAnimators, ALoopRunsThroughItsPathThriceWithEveryTurnBentAlike) {
  const std::vector<Point> square = {{32, 32}, {160, 32}, {160, 160}, {32, 160}};
  auto sprite = std::make_shared<lumen::display::Sprite>();
  CicledAnimator loop(sprite.get(), pathOf(0, square, true), 0.01);
  ASSERT_EQ(loop.firstControl(0).x, loop.firstControl(4).x);
  for (std::size_t i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(loop.firstControl(i).x, loop.firstControl(4 + i % 4).x);
    EXPECT_FLOAT_EQ(loop.secondControl(i).y, loop.secondControl(4 + i % 4).y);
  }
  // The pass starts at the first item; a third of the way round the knots
  // it is there again.
  EXPECT_NEAR(sprite->x(), 32, 1e-3);
  EXPECT_NEAR(sprite->y(), 32, 1e-3);
  bool wentRound = false;
  for (int frame = 0; frame < 2000; ++frame) {
    loop.advanceTime(0.01f);
    wentRound |= sprite->x() > 150 && sprite->y() > 150;
  }
  EXPECT_TRUE(wentRound);
}

TEST_F(WaveAnimators, ALinearPassIsClippedAtItsPortalsAndRestartsExactlyAtTheExit) {
  // Out of an exit portal facing right at (32, 32), into an entry at (416, 32).
  std::vector<WavePathItem> items = {WavePathItem(nullptr, {32, 32}, Direction::RIGHT),
                                     WavePathItem(nullptr, {224, 32}),
                                     WavePathItem(nullptr, {416, 32}, nullptr, Direction::RIGHT)};
  auto sprite = std::make_shared<lumen::display::Sprite>();
  LinearAnimator line(sprite.get(), WavePathData(0, items, false), 0.01);
  const double total = line.totalTime();
  ASSERT_GT(total, 0);
  // Just out of the exit: clipped with the exit's window.
  line.advanceTime(static_cast<float>(total * 0.02));
  ASSERT_LT(sprite->x(), 72);
  ASSERT_TRUE(sprite->clipRect());
  const float d = static_cast<float>(std::hypot(sprite->x() - (32 - 64), sprite->y() - 32));
  EXPECT_NEAR(sprite->clipRect()->x, d - 40, 1e-3);
  EXPECT_NEAR(sprite->clipRect()->width, 72 - d, 1e-3);
  // Half way: far from both portals, drawn whole.
  line.advanceTime(static_cast<float>(total * 0.48));
  EXPECT_FALSE(sprite->clipRect());
  // Near the entry: the window shrinks to the distance left.
  line.advanceTime(static_cast<float>(total * 0.48));
  ASSERT_GT(sprite->x(), 376);
  ASSERT_TRUE(sprite->clipRect());
  EXPECT_NEAR(sprite->clipRect()->width, std::hypot(sprite->x() - 416, sprite->y() - 32), 1e-3);
  // The wrap: back exactly on the exit, the time left over dropped.
  line.advanceTime(static_cast<float>(total * 0.05));
  EXPECT_EQ(line.currentTime(), 0);
  EXPECT_FLOAT_EQ(sprite->x(), 32);
  EXPECT_FLOAT_EQ(sprite->y(), 32);
}

}  // namespace
