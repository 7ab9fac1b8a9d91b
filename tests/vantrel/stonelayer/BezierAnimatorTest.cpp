/*
 * Drives a sprite along Bezier paths and checks the control points, the length, the rotation and
 * the end of a retargeted tween. The first two tests set progress by hand on a BezierAnimator. The
 * last one lets a BezierAnimatorUpdateble do it from a tween advanced by the fixture's step().
 */
#include <gtest/gtest.h>

#include <memory>

#include "display/display/Sprite.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"
#include "vantrel/stonelayer/StoneLayerFixture.h"

namespace stonelayertest {
namespace {

// The display objects need the fixture's headless engine.
class BezierAnimatorTest : public StoneLayerTest {};

using foundation::geom::Point;
using vantrel::graphics::wrapperAnimators::BezierAnimator;
using vantrel::graphics::wrapperAnimators::BezierAnimatorUpdateble;

TEST_F(BezierAnimatorTest, TwoKnotsGiveAStraightLineWithControlsAtOneAndFourSevenths) {
  auto object = std::make_shared<lumen::display::Sprite>();
  const BezierAnimator::Points points{Point(0, 0), Point(70, 140)};
  BezierAnimator animator(object.get(), &points);
  // The controls sit at 1/7 and 4/7 of the way between the knots: 70/7 = 10 and 140/7 = 20, then
  // four times that, 40 and 80.
  EXPECT_NEAR(animator.firstControl(0).x, 10, 1e-4);
  EXPECT_NEAR(animator.firstControl(0).y, 20, 1e-4);
  EXPECT_NEAR(animator.secondControl(0).x, 40, 1e-4);
  EXPECT_NEAR(animator.secondControl(0).y, 80, 1e-4);
  for (float t : {0.f, 0.25f, 0.5f, 1.f}) {
    animator.progress(t);
    EXPECT_NEAR(object->y(), 2 * object->x(), 1e-3) << "on the line at " << t;
  }
  EXPECT_FLOAT_EQ(object->x(), 70);
  // One root over the three legs of the control polygon.
  EXPECT_NEAR(animator.totalLength(), std::sqrt(10.f * 10 + 20.f * 20 + 2 * (30.f * 30 + 60.f * 60)), 1e-3);
}

TEST_F(BezierAnimatorTest, ThePathPassesItsKnotsAtTheirSharesAndTurnsAlongItself) {
  auto object = std::make_shared<lumen::display::Sprite>();
  const BezierAnimator::Points points{Point(0, 0), Point(100, 0), Point(200, 0)};
  BezierAnimator animator(object.get(), &points);
  // Alignment is switched on before the first progress call, because the heading at 0.6 is
  // measured against the point reached at 0.5.
  animator.alignRotation(true, 0);
  animator.progress(0.5f);
  EXPECT_NEAR(object->x(), 100, 1e-3) << "symmetric knots share the path evenly";
  animator.progress(0.6f);
  // Moving right, the vector back to the last point points left.
  EXPECT_NEAR(std::abs(object->rotation()), static_cast<float>(M_PI), 1e-3);
}

TEST_F(BezierAnimatorTest, ARetargetedFlightEndsOnItsNewPointInItsOwnTime) {
  auto object = std::make_shared<lumen::display::Sprite>();
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("progress", 1).ease(tween::easing::Linear::easeNone);
  BezierAnimatorUpdateble flight(object.get(), 1.f, vars, {Point(0, 0), Point(100, 0)});
  step(0.4f);
  // Retargeted at 0.4 of 1 second. The next step brings the total to 1.1, past the end only if the
  // clock was not restarted.
  flight.updateLastPoint(100, 100);
  EXPECT_FLOAT_EQ(flight.duration(), 1.f);
  step(0.7f);
  EXPECT_NEAR(object->x(), 100, 1e-2);
  EXPECT_NEAR(object->y(), 100, 1e-2);
}

}  // namespace
}  // namespace stonelayertest
