/*
 * Runs tweens on real display objects attached to a headless scene and stops them halfway, where
 * each property should sit midway between its start and its target. The disposal case steps past
 * the tween's end to show that nothing more is written or called.
 */
#include "TweenFixture.h"
#include "display/display/Quad.h"
#include "display/support/LumenScene.h"

using namespace tween;

namespace {

// Real display objects on a headless stage, tweened on the test's juggler.
class DisplayObjectTweens : public tweentest::TweenTest {
 protected:
  displaytest::LumenScene scene;
};

TEST_F(DisplayObjectTweens, TheSixPropertiesMoveTheObject) {
  auto quad = scene.add<lumen::display::Quad>(*scene.root, 10.0f, 10.0f);
  auto v = std::make_shared<TweenVars>();
  v->prop("x", 100).prop("y", -40).prop("scaleX", 3).prop("scaleY", 0).prop("rotation", 1).prop("alpha", 0);
  v->ease(easing::Linear::easeNone);
  Tween::to(quad, 1, v);
  step(0.5f);
  EXPECT_FLOAT_EQ(quad->x(), 50);
  EXPECT_FLOAT_EQ(quad->y(), -20);
  // Scales and alpha start at 1, not 0: scaleX gives 1 + (3 - 1) * 0.5 = 2.
  EXPECT_FLOAT_EQ(quad->scaleX(), 2);
  EXPECT_FLOAT_EQ(quad->scaleY(), 0.5f);
  EXPECT_NEAR(quad->rotation(), 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(quad->alpha(), 0.5f);
}

TEST_F(DisplayObjectTweens, DisposingAnObjectKillsItsTweensBeforeTheyComplete) {
  auto quad = scene.add<lumen::display::Quad>(*scene.root, 10.0f, 10.0f);
  tweentest::Log log;
  auto v = to("x", 100);
  v->onComplete(log.add("done"));
  Tween::to(quad, 1, v);
  step(0.5f);
  quad->removeFromParent();
  quad->dispose();
  // Two more seconds would finish a surviving tween, setting x to 100 and logging "done".
  step(1.0f, 2);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FLOAT_EQ(quad->x(), 50);
}

}  // namespace
