/*
 * Checks the behaviour shared by all display objects: mapping properties onto the engine
 * transform, effective alpha, bounds, coordinate conversion, hit tests, disposal and reset, plus
 * the matrix helper at the end. Display space has y pointing down and angles in radians turning
 * clockwise, whereas the engine has y up and degrees the other way, so signs flip between the two.
 * Effective alpha and stage links depend on being attached, which is why several tests compare
 * detached and attached objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/display/DisplayObjectContainer.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/display/StageMatrixHelper.h"
#include "display/display/TweenKillHook.h"
#include "display/events/Event.h"
#include "foundation/errors/ArgumentError.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Transform.h"
#include "support/ErrorText.h"
#include "display/support/LumenScene.h"

namespace {

using foundation::geom::Matrix;
using foundation::geom::Point;
using foundation::geom::Rectangle;
using lumen::display::DisplayObject;
using lumen::display::DisplayObjectContainer;
using lumen::display::Quad;
using lumen::display::Sprite;

struct Objects : ::testing::Test {
  displaytest::LumenScene scene;
};

TEST_F(Objects, PropertiesMapOntoTheTransformWithYAndRotationNegated) {
  auto q = scene.add<Quad>(*scene.root, 10.f, 10.f, 0u);
  q->y(10);
  // The scene stores y negated, and the getter turns it back, so callers see 10 while the
  // transform holds -10.
  EXPECT_EQ(q->sceneTransform().localPosition().y, -10);
  EXPECT_EQ(q->y(), 10);
  q->rotation(static_cast<float>(M_PI / 2));
  // Radians become degrees with the sign reversed: a quarter turn of pi / 2 is stored as -90.
  EXPECT_NEAR(q->sceneTransform().localEulerAngles().z, -90, 1e-4);
  EXPECT_NEAR(q->rotation(), M_PI / 2, 1e-6);
  q->scaleX(2);
  // Setting scaleX also writes the z scale; setting scaleY below leaves z at 2.
  EXPECT_EQ(q->sceneTransform().localScale().z, 2);
  q->scaleY(3);
  EXPECT_EQ(q->sceneTransform().localScale().z, 2);
  q->visible(false);
  EXPECT_FALSE(q->sceneObject().activeSelf());
  q->name("named");
  EXPECT_EQ(q->sceneObject().name(), "named");
  // Disposed: setters keep the cached value and leave the scene object alone.
  q->removeFromParent(true);
  q->x(99);
  EXPECT_EQ(q->x(), 99);
  EXPECT_NE(q->sceneTransform().localPosition().x, 99);
}

// One parent and child pair. The expected value is the product held within 0 to 1: 0.5 x 0.8 =
// 0.4, while 1 x 3 ends at 1 and 1 x -2 at 0.
struct AlphaCase {
  float parentAlpha, ownAlpha, expected;
};

TEST_F(Objects, TheAlphaChainMultipliesAndClamps) {
  for (const AlphaCase& c : {AlphaCase{0.5f, 0.8f, 0.4f}, AlphaCase{1, 3, 1}, AlphaCase{1, -2, 0}, AlphaCase{0, 1, 0}}) {
    auto parent = scene.add<Sprite>(*scene.root);
    parent->alpha(c.parentAlpha);
    auto child = std::make_shared<Quad>(5.f, 5.f, 0u);
    child->alpha(c.ownAlpha);
    // The child's own alpha is already set, but the effective value stays 1 until addChild gives
    // it a parent to multiply with.
    EXPECT_EQ(child->realAlpha(), 1) << "detached: effective alpha waits";
    parent->addChild(child);
    EXPECT_FLOAT_EQ(child->realAlpha(), c.expected) << c.parentAlpha << " x " << c.ownAlpha;
  }
  // A change passes down the tree.
  auto top = scene.add<Sprite>(*scene.root);
  auto mid = scene.add<Sprite>(*top);
  auto leaf = scene.add<Quad>(*mid, 5.f, 5.f, 0u);
  // The tree is already built here, so both changes have to reach the leaf, the first through two
  // levels: 0.5 x 0.5 x 1 = 0.25.
  top->alpha(0.5f);
  mid->alpha(0.5f);
  EXPECT_FLOAT_EQ(leaf->realAlpha(), 0.25f);
}

TEST_F(Objects, BoundsInDifferentSpaces) {
  auto parent = scene.add<Sprite>(*scene.root);
  parent->x(100);
  parent->y(50);
  auto q = scene.add<Quad>(*parent, 40.f, 20.f, 0u);
  q->x(10);
  q->y(5);
  struct Case {
    const char* name;
    DisplayObject* space;
    Rectangle expected;
  };
  // The same quad in four spaces: its own starts at 0, the parent's adds the quad's (10, 5), the
  // stage's adds the parent's (100, 50) as well, giving (110, 55). Passing null gives the same
  // result as the parent.
  const std::vector<Case> cases{
      {"own", q.get(), Rectangle(0, 0, 40, 20)},
      {"parent", parent.get(), Rectangle(10, 5, 40, 20)},
      {"stage", &scene.stage(), Rectangle(110, 55, 40, 20)},
      {"none", nullptr, Rectangle(10, 5, 40, 20)},
  };
  for (const Case& c : cases) {
    Rectangle r = q->getBounds(c.space);
    EXPECT_NEAR(r.x, c.expected.x, 1e-3) << c.name;
    EXPECT_NEAR(r.y, c.expected.y, 1e-3) << c.name;
    EXPECT_NEAR(r.width, c.expected.width, 1e-3) << c.name;
    EXPECT_NEAR(r.height, c.expected.height, 1e-3) << c.name;
  }
  // A rotated quad in its parent goes through the renderer's world box.
  q->rotation(static_cast<float>(M_PI / 2));
  Rectangle r = q->getBounds(parent.get());
  // A quarter turn swaps the sides of the 40 x 20 quad.
  EXPECT_NEAR(r.width, 20, 1e-3);
  EXPECT_NEAR(r.height, 40, 1e-3);
  // Containers: union of the children, invisible ones included.
  auto other = scene.add<Quad>(*parent, 10.f, 10.f, 0u);
  other->x(-30);
  other->visible(false);
  Rectangle u = parent->getBounds(parent.get());
  // The hidden quad lies furthest left, so a union that skipped it would not start at -30.
  EXPECT_NEAR(u.x, -30, 1e-3);
  EXPECT_EQ(q->width(), q->bounds().width);
}

TEST_F(Objects, WidthAndHeightSetScales) {
  auto q = scene.add<Quad>(*scene.root, 40.f, 20.f, 0u);
  q->width(80);
  q->height(10);
  // The scale is the wanted size over the native size: 80 / 40 = 2 and 10 / 20 = 0.5.
  EXPECT_FLOAT_EQ(q->scaleX(), 2);
  EXPECT_FLOAT_EQ(q->scaleY(), 0.5f);
  auto empty = scene.add<Quad>(*scene.root, 0.f, 0.f, 0u);
  empty->width(50);
  // A native width of 0 allows no such ratio, so the scale stays as it was.
  EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(Objects, CoordinateConversionRoundTrips) {
  auto parent = scene.add<Sprite>(*scene.root);
  parent->x(100);
  parent->y(200);
  parent->scaleX(2);
  parent->scaleY(2);
  auto child = scene.add<Sprite>(*parent);
  child->x(10);
  child->rotation(static_cast<float>(M_PI / 2));
  // Worked through for the child's origin: its x of 10 doubled plus the parent's (100, 200) gives
  // (120, 200). Local (5, 0) turns into (0, 5), doubles to (0, 10) and lands at (120, 210); local
  // (0, 5) turns into (-5, 0) and lands at (110, 200).
  struct Case {
    Point local, global;
  };
  // child space → stage: scale 2 under the parent, a quarter turn clockwise.
  for (const Case& c : {Case{Point(0, 0), Point(120, 200)}, Case{Point(5, 0), Point(120, 210)},
                        Case{Point(0, 5), Point(110, 200)}}) {
    Point g = child->localToGlobal(c.local);
    EXPECT_NEAR(g.x, c.global.x, 1e-3);
    EXPECT_NEAR(g.y, c.global.y, 1e-3);
    // Starts from the expected global point, not from g, so each direction is checked on its own.
    Point back = child->globalToLocal(c.global);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
  }
}

TEST_F(Objects, HitTestsAgainstOwnBounds) {
  auto q = scene.add<Quad>(*scene.root, 10.f, 10.f, 0u);
  // With forTouch set, a hidden or untouchable object is missed; without it both flags are
  // ignored. The bounds include their top left corner but not the bottom right one, so (0, 0) hits
  // and (10, 10) misses on a quad of size 10.
  struct Case {
    Point p;
    bool forTouch, visible, touchable, hit;
  };
  for (const Case& c : {Case{Point(5, 5), true, true, true, true}, Case{Point(15, 5), true, true, true, false},
                        Case{Point(5, 5), true, false, true, false}, Case{Point(5, 5), true, true, false, false},
                        Case{Point(5, 5), false, false, false, true}, Case{Point(0, 0), false, true, true, true},
                        Case{Point(10, 10), false, true, true, false}}) {
    q->visible(c.visible);
    q->touchable = c.touchable;
    EXPECT_EQ(q->hitTest(c.p, c.forTouch) != nullptr, c.hit) << c.p.x << "," << c.p.y;
  }
  q->visible(true);
  EXPECT_EQ(q->getObjectUnderPoint(Point(5, 5)), q.get());
  EXPECT_EQ(scene.root->getObjectUnderPoint(Point(50, 50)), nullptr);
}

TEST_F(Objects, AbstractBoundsAndStageLinks) {
  DisplayObject plain;
  // The base class has no shape of its own, so asking it for bounds is an error that names the
  // method to override.
  EXPECT_EQ(testsupport::errorText([&] { plain.getBounds(nullptr); }), "Override getBounds DisplayObject");
  EXPECT_EQ(plain.stage(), nullptr);
  EXPECT_EQ(plain.root(), nullptr);
  // The stage is its own stage, while a detached object has neither stage nor root.
  EXPECT_EQ(scene.stage().stage(), &scene.stage());
}

TEST_F(Objects, RemoveFromParentWithAndWithoutDisposal) {
  auto loose = std::make_shared<Quad>(1.f, 1.f, 0u);
  // Without a parent there is nothing to detach from and the call has no effect; with true the
  // object is disposed all the same, and its scene object destroyed.
  loose->removeFromParent();
  EXPECT_FALSE(loose->disposed());
  loose->removeFromParent(true);
  EXPECT_TRUE(loose->disposed());
  EXPECT_TRUE(loose->sceneObject().destroyed());
}

void recordKill(foundation::Object* target);
// The killer is installed as a plain function pointer, which cannot carry captured state, so the
// list it fills lives outside the test.
std::vector<foundation::Object*> killed;
void recordKill(foundation::Object* target) { killed.push_back(target); }

TEST_F(Objects, DisposeKillsTweensAndDropsListeners) {
  lumen::display::setTweenKiller(&recordKill);
  auto q = scene.add<Quad>(*scene.root, 1.f, 1.f, 0u);
  q->addEventListener("x", lumen::events::EventListener::lambda([](lumen::events::Event*) {}));
  q->removeFromParent(true);
  // The hook is shared by all display objects, so it is taken out again before the checks; later
  // disposals must not be recorded here.
  lumen::display::setTweenKiller(nullptr);
  // Comparing the whole list also proves that the hook ran exactly once.
  EXPECT_EQ(killed, std::vector<foundation::Object*>{q.get()});
  EXPECT_FALSE(q->hasEventListener("x"));
}

TEST_F(Objects, ResetToOriginPutsTheObjectBack) {
  auto q = scene.add<Quad>(*scene.root, 1.f, 1.f, 0u);
  q->x(5);
  q->y(6);
  q->scaleX(3);
  q->rotation(1);
  q->alpha(0.2f);
  q->visible(false);
  // Besides position, scale and rotation this also restores alpha and visibility, and with the
  // latter the scene object becomes active again.
  q->resetToOrigin();
  EXPECT_EQ(q->x(), 0);
  EXPECT_EQ(q->y(), 0);
  EXPECT_EQ(q->scaleX(), 1);
  EXPECT_EQ(q->rotation(), 0);
  EXPECT_EQ(q->alpha(), 1);
  EXPECT_TRUE(q->visible());
  EXPECT_TRUE(q->sceneObject().activeSelf());
}

TEST(MatrixHelper, SkewsThatDifferKeepTheRotation) {
  StageMatrixHelper h;
  Matrix m;
  m.setTo(0, 1, -1, 0, 10, 20);  // a quarter turn
  h.matrix(m);
  EXPECT_NEAR(h.rotation, M_PI / 2, 1e-5);
  // The helper stores the angle for the engine in degrees with the sign reversed, next to the
  // radians in rotation.
  EXPECT_NEAR(h.vecRotation[2], -90, 1e-3);
  EXPECT_TRUE(h.rotationChanged);
  EXPECT_EQ(h.tX(), 10);
  EXPECT_EQ(h.tY(), 20);
  const float rotation = h.rotation;
  Matrix skewed;
  // The first axis (2, 0.5) is turned by about 0.245 radians and the second (0, 3) not at all. No
  // single rotation fits both, so the helper keeps the previous one and still takes over
  // translation and scale.
  skewed.setTo(2, 0.5f, 0, 3, 1, 2);
  h.matrix(skewed);
  EXPECT_EQ(h.rotation, rotation);
  EXPECT_EQ(h.translate[0], 1);
  // The stored translation has y negated for the engine, whereas tY() above returned it with the
  // display's sign.
  EXPECT_EQ(h.translate[1], -2);
  EXPECT_TRUE(h.scaleChanged);
  // The values differ by 0.00001, which is within the tolerance of the comparison.
  EXPECT_TRUE(StageMatrixHelper::isEquivalent(1, 1.00001f));
}

}  // namespace
