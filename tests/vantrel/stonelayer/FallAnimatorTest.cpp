#include <gtest/gtest.h>

#include <cmath>

#include "display/display/Stage.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/wrapperAnimators/BounceAnimator.h"
#include "vantrel/stonelayer/StoneLayerFixture.h"

using vantrel::game::GameStone;
using vantrel::game::PathItemPool;
using vantrel::graphics::StoneWrapper;
using vantrel::graphics::wrapperAnimators::BounceAnimator;
using vantrel::graphics::wrapperAnimators::FallAnimator;

namespace stonelayertest {
namespace {

struct Point {
  int x, y;
  bool fallThu = false;
  bool teleport = false;
};

class FallAnimatorTest : public StoneLayerTest {
 protected:
  void SetUp() override {
    StoneLayerTest::SetUp();
    BounceAnimator::resetPool();
  }
  void TearDown() override {
    BounceAnimator::resetPool();
    StoneLayerTest::TearDown();
  }
  // The stone's next model step: its spawn iteration and the points the
  // path finder wrote.
  float fall(const std::shared_ptr<GameStone>& stone, int iteration, std::initializer_list<Point> points) {
    stone->spawnIteration = iteration;
    for (const Point& p : points) {
      auto item = PathItemPool::getItem(p.x, p.y, p.y >= 0, p.fallThu);
      item->teleport = p.teleport;
      if (p.teleport) {
        item->teleportInDirection = vantrel::game::Direction::BOTTOM;
        item->teleportOutDirection = vantrel::game::Direction::TOP;
      }
      stone->movePath.push_back(item);
    }
    const float reported = layer->fallStone(stone, 0);
    PathItemPool::releasePath(stone->movePath);
    return reported;
  }
  static float cell(int iteration) {
    GameStone probe(vantrel::game::StoneType::RED, 0, 0);
    probe.spawnIteration = iteration;
    return FallAnimator::getFallDurationForStone(probe);
  }
  static constexpr float kFrame = 1.f / 240;
};

TEST_F(FallAnimatorTest, AStraightFallTakesTheModelsStepTimesThenBouncesAndRests) {
  board({"_", "_", "R"});
  auto& red = stone(0, 2);
  // Three model steps: the later ones continue the same animator.
  const float first = fall(red, 1, {{0, -1}, {0, 0}});
  StoneWrapper* view = layer->getStoneWrapper(red.get());
  ASSERT_NE(view, nullptr);
  auto* animator = dynamic_cast<FallAnimator*>(view->currentAnimator());
  ASSERT_NE(animator, nullptr);
  const float second = fall(red, 2, {{0, 1}});
  const float third = fall(red, 3, {{0, 2}});
  EXPECT_EQ(view->currentAnimator(), animator);
  EXPECT_FLOAT_EQ(first, cell(1));
  EXPECT_FLOAT_EQ(second, cell(2));
  EXPECT_FLOAT_EQ(third, cell(3));
  EXPECT_NEAR(animator->totalTime(), 0.440f, 1e-3);
  EXPECT_FLOAT_EQ(animator->totalTime(), first + second + third);
  EXPECT_TRUE(animator->endsWithBounce());
  EXPECT_FLOAT_EQ(animator->bounceY(), -8);

  // Frame by frame: linear within each cell, each cell in its step's time.
  const float starts[] = {0, first, first + second};
  float t = 0;
  float lastY = view->y();
  int frames = 0;
  while (dynamic_cast<FallAnimator*>(view->currentAnimator()) == animator) {
    step(kFrame);
    t += kFrame;
    ++frames;
    if (t >= animator->totalTime()) break;
    int c = 2;
    while (c > 0 && t < starts[c]) --c;
    const float share = (t - starts[c]) / (c == 0 ? first : c == 1 ? second : third);
    EXPECT_NEAR(view->y(), -32 + 64 * c + 64 * share, 0.05f) << t;
    EXPECT_GE(view->y(), lastY);
    lastY = view->y();
  }
  EXPECT_EQ(frames, static_cast<int>(std::ceil((first + second + third) / kFrame - 1e-3f)));
  auto* bounce = dynamic_cast<BounceAnimator*>(view->currentAnimator());
  ASSERT_NE(bounce, nullptr) << "a straight last leg settles";
  EXPECT_EQ(FallAnimator::poolSize(), 1u) << "the fall went back to its pool";

  // The bounce rises 8 units against the fall and rests at the cell centre.
  float top = view->y();
  for (float b = 0; view->currentAnimator(); b += kFrame) {
    step(kFrame);
    if (view->currentAnimator()) top = std::min(top, view->y());
    ASSERT_LT(b, 1.f);
  }
  EXPECT_NEAR(top, 160 - 8, 0.1f);
  EXPECT_FLOAT_EQ(view->y(), 160);
  EXPECT_FLOAT_EQ(view->x(), 32);
  EXPECT_EQ(BounceAnimator::poolSize(), 1u);
  EXPECT_FLOAT_EQ(BounceAnimator::bounceTime, 0.1875f);
}

TEST_F(FallAnimatorTest, AFallThroughAGapFadesAtBothEdgesAndTakesOneCell) {
  board({"R", "_", "_", "_"});
  auto& red = stone(0, 0);
  // From row 0 over the gap (rows 1 and 2) into row 3.
  const float reported = fall(red, 1, {{0, 0}, {0, 1, true}, {0, 2, true}, {0, 3}});
  StoneWrapper* view = layer->getStoneWrapper(red.get());
  ASSERT_NE(view, nullptr);
  const float t = cell(1);
  EXPECT_FLOAT_EQ(reported, t);
  struct Row {
    float at, y, alpha;
  };
  // Half a cell to the near edge (y 64) fading to 0.1, across the gap at
  // once, half a cell out of the far edge (y 192) back to full.
  const Row rows[] = {{t / 4, 48, 0.55f}, {t * 0.499f, 64, 0.1f}, {t * 0.501f, 192, 0.1f}, {t * 3 / 4, 208, 0.55f}};
  float now = 0;
  for (const Row& row : rows) {
    step(row.at - now);
    now = row.at;
    EXPECT_NEAR(view->y(), row.y, 0.2f) << row.at;
    EXPECT_NEAR(view->alpha(), row.alpha, 0.01f) << row.at;
  }
  step(t - now + kFrame);
  EXPECT_FLOAT_EQ(view->y(), 224);
  EXPECT_FLOAT_EQ(view->alpha(), 1);
  EXPECT_NE(dynamic_cast<BounceAnimator*>(view->currentAnimator()), nullptr);
}

TEST_F(FallAnimatorTest, ADiagonalLastLegEndsOnItsPointWithoutBounce) {
  board({"R_", "__"});
  auto& red = stone(0, 0);
  const float reported = fall(red, 1, {{0, 0}, {1, 1}});
  EXPECT_FLOAT_EQ(reported, cell(1)) << "a diagonal cell takes a straight cell's time";
  StoneWrapper* view = layer->getStoneWrapper(red.get());
  step(reported / 2);
  EXPECT_NEAR(view->x(), 64, 0.1f);
  EXPECT_NEAR(view->y(), 64, 0.1f);
  step(reported / 2 + kFrame);
  EXPECT_EQ(view->currentAnimator(), nullptr);
  EXPECT_FLOAT_EQ(view->x(), 96);
  EXPECT_FLOAT_EQ(view->y(), 96);
}

TEST_F(FallAnimatorTest, ATeleportJumpTakesNoTimeAndTheExitSegmentOneCell) {
  // The clipped copy at the entrance cuts itself through the stage's masks.
  lumen::display::Stage stage;
  board({"R", "_", "_", "_"});
  auto& red = stone(0, 0);
  // Into the entrance at row 0, out of the exit above row 3.
  const float reported = fall(red, 1, {{0, 0}, {0, 2, false, true}, {0, 3}});
  EXPECT_FLOAT_EQ(reported, cell(1));
  StoneWrapper* view = layer->getStoneWrapper(red.get());
  step(reported / 2);
  // Half-way out of the exit (the copy left at the entrance is the
  // wrapper's own, shown where its visual can be copied).
  EXPECT_NEAR(view->y(), 2 * 64 + 32 + 32, 0.2f);
  EXPECT_NE(view->fakeView(), nullptr) << "a plain stone's visual copies itself";
  step(reported);
  EXPECT_EQ(view->fakeView(), nullptr);
  EXPECT_FLOAT_EQ(view->y(), 224);
}

TEST_F(FallAnimatorTest, ReplacingTheAnimatorMidFallLeavesTheViewOnThePathsEnd) {
  board({"R", "_", "_"});
  auto& red = stone(0, 0);
  fall(red, 1, {{0, 0}, {0, 1}});
  fall(red, 2, {{0, 2}});
  StoneWrapper* view = layer->getStoneWrapper(red.get());
  step(0.1f);
  ASSERT_LT(view->y(), 100);
  view->currentAnimator(nullptr);
  EXPECT_FLOAT_EQ(view->y(), 160);
  EXPECT_TRUE(view->visible());
  EXPECT_EQ(FallAnimator::poolSize(), 1u);

  // A one-point path after the fall ended starts where the view stands, at
  // the stone's own speed.
  const float reported = fall(red, 3, {{0, 3}});
  EXPECT_FLOAT_EQ(reported, cell(3));
  step(reported / 2);
  EXPECT_NEAR(view->y(), 192, 0.1f);
}

}  // namespace
}  // namespace stonelayertest
