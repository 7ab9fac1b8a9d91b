// The development component: one bundle on the stage, advanced 500 times a
// frame.
#include <gtest/gtest.h>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/fast/FastArmature.h"
#include "animation/mesh/RigAnimationTester.h"
#include "content/tools/rig/AtlasPainter.h"
#include "content/tools/rig/RigEncoder.h"
#include "content/tools/rig/RigSource.h"
#include "display/display/MeshSprite.h"
#include "display/display/Stage.h"
#include "host/engine/DrawCall.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Texture.h"
#include "host/headless/HeadlessEngine.h"

namespace {

// One movement of 24 frames at 24 a second, so one play lasts exactly a second. With loop=0 it
// goes on repeating, which the play counts below depend on.
const char* kSpinner = R"(skeleton spinner frameRate=24 version=1.0 transforms=local
image dot shape=square color=#ffffff w=4 h=4
armature s
bone root
bone dot parent=root
skin default
slot dot parent=dot z=0
display dot type=image pX=2 pY=2
animation spin duration=24 loop=0
timeline root
key duration=24
timeline dot
key duration=24 x=0
key duration=0 x=100
)";

TEST(RigAnimationTester, PlaysTheBundleOnTheStage) {
  host::headless::HeadlessEngine engine;
  const contenttools::SourceNode source = contenttools::parseRigSource(kSpinner, "test");
  // Atlas data and texture are both made from this one layout, so the regions named in the atlas
  // match the painted pixels.
  const auto layout = contenttools::layoutAtlas(source);
  auto object = host::engine::SceneObject::create("tester");
  auto* tester = object->addComponent<rig::mesh::RigAnimationTester>();
  // The component's fields are all filled before the first engine step, the step after which the
  // armature is expected to exist.
  tester->skeleton = contenttools::encodeSkeleton(source);
  tester->atlas = contenttools::encodeAtlas(source, layout);
  tester->texture = host::engine::Texture::fromPixels(layout.width, layout.height, contenttools::paintAtlas(layout),
                                                      host::engine::Texture::RowOrder::TopRowFirst);
  tester->armatureName = "s";
  tester->animationName = "spin";
  engine.step(0.01);
  ASSERT_TRUE(tester->armature());
  EXPECT_EQ(tester->armature()->displayType, 1);
  // A non-null stage shows that the display was attached to the stage, not merely built.
  EXPECT_TRUE(tester->armature()->display()->stage());
  // 500 steps of 10 ms: five seconds of a one-second animation.
  const auto* state = tester->armature()->animation()->lastAnimationState();
  // This single step both built the armature and ran its 500 advances: 500 * 0.01 s = 5 s.
  EXPECT_EQ(state->currentPlayTimes(), 5);
  engine.step(0.01);
  // The state pointer is still the current one, as the animation was never restarted; another five
  // seconds bring the count to 10.
  EXPECT_EQ(state->currentPlayTimes(), 10);
  EXPECT_EQ(engine.drawCalls().size(), 1u);
  // Destroyed by hand while the engine declared above is still alive.
  object->destroy();
}

}  // namespace
