/*
 * Drives pointer presses, moves and releases through a headless engine and checks which display
 * objects hear about them. The fixture puts two quads on the root and hangs a recording listener
 * on each of them and on the stage. The fixture's tests issue pointer calls, run a frame so that
 * the input is turned into events, and then read the recorded lists. The last test needs no input:
 * it builds a touch and its event by hand and queries them directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/support/LumenScene.h"

namespace {

using lumen::display::DisplayObject;
using lumen::display::Quad;
using lumen::display::Sprite;
using lumen::events::Event;
using lumen::events::EventListener;
using lumen::events::Touch;
using lumen::events::TouchEvent;

// What one object's "touch" listener saw.
struct Seen {
  std::string phase;  // "" for the empty touch event
  // -1, like the timestamp, when the event holds no touch on the listening object.
  int id;
  double timestamp;
  std::string target;
};

// Members are initialised in declaration order, so scene has to stay first: left and right are
// added to its root.
struct Touches : ::testing::Test {
  displaytest::LumenScene scene;
  std::shared_ptr<Quad> left = scene.add<Quad>(*scene.root, 100.f, 100.f, 0xff0000u);
  std::shared_ptr<Quad> right = scene.add<Quad>(*scene.root, 100.f, 100.f, 0x00ff00u);
  std::vector<Seen> onLeft, onRight, onStage;

  // The left quad covers x 0 to 100 and the right one x 200 to 300, so (10, 10) hits the first and
  // (250, 20) the second. The closing frame runs before any test sends input.
  Touches() {
    left->name("left");
    right->name("right");
    right->x(200);
    listen(*left, onLeft);
    listen(*right, onRight);
    listen(scene.stage(), onStage);
    scene.frame();
  }
  // The lambda keeps references to both arguments, so the object and the list must live as long as
  // events can reach the listener.
  void listen(DisplayObject& object, std::vector<Seen>& into) {
    object.addEventListener(TouchEvent::TOUCH, EventListener::lambda([&object, &into](Event* e) {
      auto* te = static_cast<TouchEvent*>(e);
      // Null when no touch in the event is on this object or inside it; that is how the empty
      // event becomes phase "".
      Touch* t = te->getTouch(&object);
      // The object the event was sent to, which need not be the listening one: the stage records
      // "left" for a press on the left quad.
      auto* target = static_cast<DisplayObject*>(e->target());
      into.push_back(Seen{t ? t->phase() : "", t ? t->id() : -1, t ? t->timestamp() : -1,
                          target ? target->name() : "?"});
    }));
  }
};

TEST_F(Touches, PressAndReleaseWithoutMovingSendBeganAndEndedWithNewIds) {
  scene.engine.pointerDown(10, 10);
  scene.frame();
  scene.frame();  // held still: nothing
  scene.engine.pointerUp(10, 10);
  scene.frame();
  ASSERT_EQ(onLeft.size(), 2u);
  EXPECT_EQ(onLeft[0].phase, "began");
  EXPECT_EQ(onLeft[1].phase, "ended");
  EXPECT_NE(onLeft[0].id, onLeft[1].id);
  EXPECT_LT(onLeft[0].timestamp, onLeft[1].timestamp);
  // Bubbling reaches the stage, whose listener finds the touch through the chain.
  ASSERT_EQ(onStage.size(), 2u);
  EXPECT_EQ(onStage[0].phase, "began");
  EXPECT_EQ(onStage[0].target, "left");
  EXPECT_TRUE(onRight.empty());
}

TEST_F(Touches, ADragStaysWithTheObjectItBeganOn) {
  scene.engine.pointerDown(10, 10);
  scene.frame();
  // The left quad ends at x 100, yet the move is still reported to it because the press fixed the
  // target.
  scene.engine.pointerMove(250, 20);  // over the right quad now
  scene.frame();
  ASSERT_EQ(onLeft.size(), 2u);
  EXPECT_EQ(onLeft[1].phase, "moved");
  EXPECT_TRUE(onRight.empty());
}

TEST_F(Touches, ReleaseElsewhereSendsTheEmptyEventToTheLockedTargetAndEndedToTheStage) {
  scene.engine.pointerDown(10, 10);
  scene.frame();
  scene.engine.pointerMove(250, 20);
  scene.frame();
  scene.engine.pointerUp(250, 20);
  scene.frame();
  // The three events are began, moved and the empty one; the quad under the release point hears
  // nothing at all.
  ASSERT_EQ(onLeft.size(), 3u);
  EXPECT_EQ(onLeft[2].phase, "");  // the touch left it
  EXPECT_TRUE(onRight.empty());
  ASSERT_FALSE(onStage.empty());
  EXPECT_EQ(onStage.back().target, "Stage");
}

// Three presses and releases give six events while the clock stands still, so a plain clock
// reading would repeat; each stamp must still exceed the one before.
TEST_F(Touches, EventsOfOneFrameNeverShareATimestamp) {
  std::vector<double> stamps;
  for (int i = 0; i < 3; ++i) {
    scene.engine.pointerDown(10, 10);
    scene.frame(0);  // the clock does not move
    scene.engine.pointerUp(10, 10);
    scene.frame(0);
  }
  for (const Seen& s : onLeft) stamps.push_back(s.timestamp);
  ASSERT_EQ(stamps.size(), 6u);
  for (std::size_t i = 1; i < stamps.size(); ++i) EXPECT_LT(stamps[i - 1], stamps[i]);
}

TEST_F(Touches, InvisibleUntouchableAndTouchGroupObjectsInTheHitTest) {
  auto group = scene.add<Sprite>(*scene.root);
  group->name("group");
  // Makes the group itself the target of touches that land on its children.
  group->touchGroup = true;
  auto inner = scene.add<Quad>(*group, 50.f, 50.f, 0u);
  inner->x(400);
  std::vector<Seen> onGroup;
  listen(*group, onGroup);
  struct Case {
    float x, y;
    const char* expected;
  };
  left->visible(false);
  right->touchable = false;
  // The first two points lie on the invisible and the untouchable quad and fall through to the
  // stage. The third lies on the inner quad, x 400 to 450, and is reported as the group.
  for (const Case& c : {Case{10, 10, "Stage"}, Case{210, 10, "Stage"}, Case{410, 10, "group"}}) {
    scene.engine.pointerDown(c.x, c.y);
    scene.frame();
    scene.engine.pointerUp(c.x, c.y);
    scene.frame();
    ASSERT_FALSE(onStage.empty());
    EXPECT_EQ(onStage.back().target, c.expected) << c.x;
  }
  // Began and ended of the third point only.
  EXPECT_EQ(onGroup.size(), 2u);
}

TEST(TouchEventLookup, GetTouchFiltersByPhaseAndId) {
  displaytest::LumenScene scene;
  auto q = scene.add<Quad>(*scene.root, 10.f, 10.f, 0u);
  auto touch = std::make_shared<Touch>(5);
  touch->phase("moved");
  touch->target(q.get());
  touch->timestamp(2.5);
  TouchEvent event(TouchEvent::TOUCH, {touch});
  EXPECT_EQ(event.timestamp(), 2.5);
  EXPECT_EQ(event.getTouch(q.get(), "ended"), nullptr);
  EXPECT_EQ(event.getTouch(q.get()), touch.get());
  // A null phase matches any phase, which leaves the id as the only filter.
  EXPECT_EQ(event.getTouch(scene.root.get(), nullptr, 5), touch.get());  // an ancestor is touched too
  EXPECT_EQ(event.getTouch(q.get(), nullptr, 6), nullptr);
  EXPECT_EQ(event.getTouches(q.get(), "moved").size(), 1u);
  EXPECT_TRUE(event.getTouches(q.get(), "began").empty());
  EXPECT_TRUE(touch->isTouching(&scene.stage()));
  touch->globalX(3);
  touch->globalX(7);
  // Setting a coordinate moves the old value into the previous one: after 3 and then 7, the
  // previous is 3.
  EXPECT_EQ(touch->previousGlobalX(), 3);
  auto copy = touch->clone();
  EXPECT_EQ(copy->target(), q.get());
  EXPECT_EQ(copy->bubbleChain().size(), touch->bubbleChain().size());
}

}  // namespace
