/*
 * Runs whole frames to pin down what the loop does when a listener, a redraw or an animatable
 * throws, and in what order queued work is handled. A failure leaves the frame in which it happens
 * as an exception; the following frame logs it and switches the broken step off, so these tests
 * need at least two frames. The remaining tests cover changes made to the juggler and the redraw
 * queue during or between passes, time scaling, the single Lumen instance and the bars around the
 * stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/utils/EnterFrameHelper.h"
#include "host/headless/HeadlessEngine.h"
#include "support/ErrorText.h"
#include "display/support/LumenScene.h"

namespace {

using lumen::animation::IAnimatable;
using lumen::animation::Juggler;
using lumen::display::DisplayObject;
using lumen::display::Sprite;
using lumen::events::Event;
using lumen::events::EventListener;

// Records the time of each step. The optional hook runs inside the juggler's pass, which lets a
// test change the list while it is being walked.
struct Counter : IAnimatable {
  std::vector<float> times;
  std::function<void()> during;
  void advanceTime(float time) override {
    times.push_back(time);
    if (during) during();
  }
};

// A frame step whose exception reaches the caller with its text, and the
// step is off (with the warnings on "Juggler") from the next frame on.
std::string frameFailure(displaytest::LumenScene& scene) {
  try {
    scene.frame();
  } catch (const host::headless::FrameStepError& e) {
    // Only this type is caught, so any other exception still ends the test. The fallback text
    // below contains none of the messages searched for, so a frame that doesn't fail is noticed.
    return e.what();
  }
  return "(no failure)";
}

TEST(FrameLoop, AThrowingEnterFrameListenerFailsTheFrameThenDisablesTheLoop) {
  displaytest::LumenScene scene;
  int calls = 0;
  scene.stage().addEventListener(Event::ENTER_FRAME, EventListener::lambda([&](Event*) {
    // Counted before the throw, so the failing call is included.
    ++calls;
    throw std::runtime_error("listener broke");
  }));
  EXPECT_NE(frameFailure(scene).find("listener broke"), std::string::npos);
  // Taken after the failing frame, so only lines logged from here on can satisfy the checks.
  const std::size_t mark = scene.logMark();
  scene.frame();
  EXPECT_TRUE(scene.logged(mark, "There was an error at onEnterFrame. Disable onEnterFrame to prevent error cycling"));
  EXPECT_TRUE(scene.logged(mark, "Juggler"));
  EXPECT_FALSE(scene.stage().enterFrameHelper()->enabled());
  scene.frame();
  // Three frames have run but the listener was called once: the second frame disables the loop
  // before dispatching, and the third finds it disabled.
  EXPECT_EQ(calls, 1);
}

// The class name is part of the expected log text, so renaming it breaks the test.
struct Exploding : Sprite {
  void redraw() override { throw std::runtime_error("redraw broke"); }
};

TEST(FrameLoop, AThrowingRedrawFailsTheFrameThenLogsTheObjectAndStops) {
  displaytest::LumenScene scene;
  auto bad = std::make_shared<Exploding>();
  bad->name("bad");
  scene.root->addChild(bad);
  bad->invalidate();
  EXPECT_NE(frameFailure(scene).find("redraw broke"), std::string::npos);
  const std::size_t mark = scene.logMark();
  scene.frame();
  EXPECT_TRUE(scene.logged(mark, "There was an error at redraw. Disable onEnterFrame to prevent error cycling"));
  // The log names the object, its type and its path from the parent upwards, enough to find the
  // culprit in a large tree.
  EXPECT_TRUE(scene.logged(mark, "name : bad\ntype : Exploding\nparent : .Root.Stage"));
  EXPECT_FALSE(scene.stage().enterFrameHelper()->enabled());
}

TEST(FrameLoop, AThrowingAnimatableClearsTheJugglerInTheNextFrame) {
  displaytest::LumenScene scene;
  Counter fine;
  struct Bad : IAnimatable {
    void advanceTime(float) override { throw std::runtime_error("tick broke"); }
  } bad;
  Juggler& juggler = scene.lumen->juggler();
  // Added first, so it gets its step before the other one throws in the same pass.
  juggler.add(&fine);
  juggler.add(&bad);
  EXPECT_NE(frameFailure(scene).find("tick broke"), std::string::npos);
  const std::size_t mark = scene.logMark();
  scene.frame();
  EXPECT_TRUE(scene.logged(mark, "There was an error in juggler function. Clearing juggler list to prevent error cycling"));
  EXPECT_TRUE(scene.logged(mark, "Error object: "));
  EXPECT_EQ(juggler.size(), 0u);
  EXPECT_FALSE(juggler.enabled());
  scene.frame();
  // One step after three frames: the second frame empties the list before anything in it is
  // advanced again, so healthy animatables are dropped along with the broken one.
  EXPECT_EQ(fine.times.size(), 1u);
}

TEST(FrameLoop, RedrawsQueuedDuringThePassRunInTheSamePass) {
  displaytest::LumenScene scene;
  struct Chaining : Sprite {
    DisplayObject* next = nullptr;
    int redraws = 0;
    void redraw() override {
      Sprite::redraw();
      ++redraws;
      // Queues another object while the queue is being worked through. The second sprite has no
      // next, so the chain ends there.
      if (next != nullptr) next->invalidate();
    }
  };
  auto a = std::make_shared<Chaining>(), b = std::make_shared<Chaining>();
  scene.root->addChild(a);
  scene.root->addChild(b);
  a->next = b.get();
  a->invalidate();
  a->invalidate();  // queued once
  scene.frame();
  EXPECT_EQ(a->redraws, 1);
  EXPECT_EQ(b->redraws, 1);
  EXPECT_TRUE(scene.stage().onRedraw.empty());
}

TEST(FrameLoop, ForceRedrawAndDisposeTakeAnObjectOffTheQueue) {
  displaytest::LumenScene scene;
  auto a = std::make_shared<Sprite>();
  scene.root->addChild(a);
  a->invalidate();
  // Counts entries and doesn't just look for one, so an object queued twice would show up as 2.
  const auto queued = [&] {
    const auto& q = scene.stage().onRedraw;
    return std::count(q.begin(), q.end(), a.get());
  };
  EXPECT_EQ(queued(), 1);
  // Redraws at once and leaves the queue, otherwise the next frame would redraw the object a
  // second time.
  a->forceRedraw();
  EXPECT_FALSE(a->requiresRedraw());
  EXPECT_EQ(queued(), 0);
  a->invalidate();
  a->removeFromParent(true);
  EXPECT_EQ(queued(), 0);
  // A frame after the disposal shows that the pass copes with the entry being gone.
  scene.frame();
}

TEST(JugglerPass, AddedDuringThePassWaitsRemovedIsSkippedAndTimeIsScaled) {
  Juggler juggler;
  Counter a, b, added;
  a.during = [&] {
    juggler.add(&added);
    // b comes after a in the list and is taken out before its turn, so it must be skipped in this
    // very pass.
    juggler.remove(&b);
  };
  juggler.add(&a);
  juggler.add(&b);
  juggler.advanceTime(0.01f);
  EXPECT_EQ(a.times.size(), 1u);
  EXPECT_TRUE(b.times.empty());
  // The new entry waits for the next pass, so nothing gets a step in the pass that added it.
  EXPECT_TRUE(added.times.empty());
  EXPECT_EQ(juggler.size(), 2u);  // compacted: a, added
  // Without this the second pass would try the same add and remove again.
  a.during = nullptr;
  juggler.advanceTime(0.01f);
  EXPECT_EQ(added.times.size(), 1u);
  EXPECT_FLOAT_EQ(juggler.elapsedTime(), 0.02f);
  juggler.add(&a);  // already there: ignored
  juggler.add(nullptr);
  EXPECT_EQ(juggler.size(), 2u);
}

TEST(JugglerPass, EveryAnimatableGetsTheFrameTimeTimesTheGlobalScale) {
  displaytest::LumenScene scene;
  Counter c;
  scene.lumen->juggler().add(&c);
  lumen::core::Lumen::globalTimeScale = 0.5;
  scene.frame(0.02);
  // The scale is static and would slow down later tests. It is restored before the first ASSERT,
  // which could leave the test early.
  lumen::core::Lumen::globalTimeScale = 1.0;
  ASSERT_EQ(c.times.size(), 1u);
  // 0.02 seconds at scale 0.5 gives 0.01.
  EXPECT_FLOAT_EQ(c.times[0], 0.01f);
  EXPECT_EQ(Juggler::current(), &scene.lumen->juggler());
}

TEST(LumenSingleton, ASecondInstanceThrows) {
  displaytest::LumenScene scene;
  EXPECT_EQ(testsupport::errorText([] { lumen::core::Lumen other(std::make_shared<Sprite>()); }),
            "Double initalization of lumen");
  // The failed construction must leave the static pointer on the first instance.
  EXPECT_EQ(lumen::core::Lumen::current, scene.lumen.get());
  EXPECT_EQ(scene.root->name(), "Root");
  EXPECT_EQ(scene.root->stage(), &scene.stage());
  EXPECT_EQ(scene.root->root(), scene.root.get());
}

}  // namespace

namespace {

TEST(LumenClipQuads, CoverWhatLiesOutsideTheStage) {
  displaytest::LumenScene scene;
  // The size is set before initBlackQuads(), which works out the bars from it.
  scene.stage().stageWidth = 100;
  scene.stage().stageHeight = 80;
  scene.lumen->initBlackQuads();
  auto* layer = dynamic_cast<lumen::display::DisplayObjectContainer*>(scene.stage().getChildByName("clip"));
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(layer->numChildren(), 4);
  struct Box {
    float x, y, w, h;
  };
  // Top, bottom, left, right. The bars reach half a stage outwards: 50 to the sides and 40 above
  // and below. The upper and lower ones are 200 wide and cover the corners, so the side ones need
  // only the stage height of 80 and nothing overlaps.
  const Box expected[] = {{-50, -40, 200, 40}, {-50, 80, 200, 40}, {-50, 0, 50, 80}, {100, 0, 50, 80}};
  for (int i = 0; i < 4; ++i) {
    // Measured in the layer's own coordinates, so a shift or scale of the stage wouldn't change
    // the figures. The child order has to match the table above.
    auto r = layer->getChildAt(i)->getBounds(layer);
    EXPECT_FLOAT_EQ(r.x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(r.y, expected[i].y) << i;
    EXPECT_FLOAT_EQ(r.width, expected[i].w) << i;
    EXPECT_FLOAT_EQ(r.height, expected[i].h) << i;
  }
}

}  // namespace
