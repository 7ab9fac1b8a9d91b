/*
 * Feeds pointer, key, wheel and text events to a headless engine and checks what Input reports
 * after each step; further tests cover the clock, the camera's coordinates and the random
 * sequence. Events wait in a queue until a step takes them, and a pointer press ends the batch for
 * that step, so what is queued behind it shows up one step later.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/engine/Camera.h"
#include "host/engine/Input.h"
#include "host/engine/Random.h"
#include "host/engine/Screen.h"
#include "host/engine/Time.h"
#include "host/headless/HeadlessEngine.h"

using namespace host::engine;
using host::headless::HeadlessEngine;

namespace {
struct State {
  bool down, held, up;
  float x, y;
};
State state(Engine& e) {
  const Input& in = e.input();
  const Vector3 p = in.mousePosition();
  return {in.getMouseButtonDown(0), in.getMouseButton(0), in.getMouseButtonUp(0), p.x, p.y};
}
}  // namespace

TEST(Input, APressAndItsReleaseFallIntoSeparateFrames) {
  HeadlessEngine engine(HeadlessEngine::Options{200, 100, 96, true});
  engine.pointerMove(10, 20);
  engine.pointerDown(12, 20);
  engine.pointerMove(30, 40);
  engine.pointerUp(30, 40);
  struct Frame {
    bool down, held, up;
    float x, y;
  } expected[] = {
      {true, true, false, 12, 80},    // the move before the press, then the press
      {false, false, true, 30, 60},   // the move and the release
      {false, false, false, 30, 60},  // nothing queued
  };
  // Positions go in with y counted down from the top and come out counted up from the bottom of
  // the 100-pixel screen: 100 - 20 = 80, 100 - 40 = 60.
  for (const Frame& f : expected) {
    engine.step();
    const State s = state(engine);
    EXPECT_EQ(s.down, f.down);
    EXPECT_EQ(s.held, f.held);
    EXPECT_EQ(s.up, f.up);
    EXPECT_FLOAT_EQ(s.x, f.x);
    EXPECT_FLOAT_EQ(s.y, f.y);
  }
  EXPECT_EQ(engine.input().getMouseButton(1), false);
  // A second press while held is only a move; a release while up is ignored.
  engine.pointerUp(1, 1);
  engine.pointerDown(2, 2);
  engine.step();
  EXPECT_TRUE(engine.input().getMouseButtonDown(0));
  engine.pointerDown(3, 3);
  engine.step();
  EXPECT_FALSE(engine.input().getMouseButtonDown(0));
  EXPECT_TRUE(engine.input().getMouseButton(0));
}

// Unlike a pointer press and release, a key's two events share one step. The list holds that
// step's events and is empty after the next.
TEST(Input, KeysArriveInOrderWithinTheirFrame) {
  HeadlessEngine engine;
  engine.key(KeyEvent{true, 'A', 'a', false, false, false});
  engine.key(KeyEvent{false, 'A', 0, false, false, false});
  engine.step();
  ASSERT_EQ(engine.input().keyEvents().size(), 2u);
  EXPECT_TRUE(engine.input().keyEvents()[0].down);
  EXPECT_EQ(engine.input().keyEvents()[0].charCode, static_cast<std::uint32_t>('a'));
  engine.step();
  EXPECT_TRUE(engine.input().keyEvents().empty());
}

TEST(Time, TheClockIsTheCallersAndEventStampsNeverRepeat) {
  HeadlessEngine engine;
  engine.step(0.5);
  engine.step(0.25);
  EXPECT_DOUBLE_EQ(engine.time().time(), 0.75);
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.25f);
  EXPECT_EQ(engine.time().frameCount(), 2u);
  const double a = engine.time().nextEventTimestamp();
  const double b = engine.time().nextEventTimestamp();
  // The first stamp here is the frame time, 0.5 + 0.25 = 0.75, and the next is one EVENT_STEP
  // later.
  EXPECT_DOUBLE_EQ(a, 0.75);
  EXPECT_DOUBLE_EQ(b, 0.75 + Time::EVENT_STEP);
  engine.step(0.0);  // a frame of no time still gives new stamps
  // The clock still reads 0.75, so the stamp has to continue from the last one given out instead
  // of restarting at the frame time.
  EXPECT_GT(engine.time().nextEventTimestamp(), b);
}

TEST(Camera, ScreenTopLeftIsWorldOriginAndYGoesUp) {
  HeadlessEngine engine(HeadlessEngine::Options{640, 480, 144, false});
  const Camera& cam = engine.camera();
  struct Case {
    // World y is screen y minus the screen height: 480 gives 0, 0 gives -480 and 240 gives -240. x
    // is the same in both.
    Vector3 screen, world;
  } cases[] = {{{0, 480, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, -480, 0}}, {{640, 240, 0}, {640, -240, 0}}};
  for (const Case& c : cases) {
    EXPECT_EQ(cam.screenToWorldPoint(c.screen), c.world);
    EXPECT_EQ(cam.worldToScreenPoint(c.world), c.screen);
  }
  EXPECT_FLOAT_EQ(engine.screen().dpi(), 144);
  EXPECT_FALSE(engine.supportsDxt5());
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
  Random::seed(42);
  std::vector<float> first;
  for (int i = 0; i < 100; ++i) first.push_back(Random::value());
  // Seeding again restarts the shared generator, so the 100 stored values must come out once more,
  // exactly equal.
  Random::seed(42);
  for (float v : first) {
    EXPECT_EQ(Random::value(), v);
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
}

TEST(Input, WheelNotchesTextAndKeysArriveInTheirFrameInOrder) {
  HeadlessEngine engine(HeadlessEngine::Options{200, 100, 96, true});
  KeyEvent enter;
  enter.keyCode = Input::KEY_ENTER;
  engine.wheel(-1);
  engine.typeText("ab");
  engine.key(enter);
  engine.compose("c");
  engine.wheel(2);
  // The press closes this step's batch; the text typed after it waits for the next one.
  engine.pointerDown(5, 5);
  engine.typeText("next frame");
  engine.step();
  const Input& in = engine.input();
  EXPECT_EQ(in.wheelDeltas(), (std::vector<int>{-1, 2}));
  using Kind = Input::TextEvent::Kind;
  // Text, keys and compositions share one list to keep their order among each other. Wheel notches
  // have a list of their own, and the key appears in keyEvents as well.
  ASSERT_EQ(in.textEvents().size(), 3u);
  EXPECT_EQ(in.textEvents()[0].kind, Kind::Text);
  EXPECT_EQ(in.textEvents()[0].text, "ab");
  EXPECT_EQ(in.textEvents()[1].kind, Kind::Key);
  EXPECT_EQ(in.textEvents()[1].key.keyCode, Input::KEY_ENTER);
  EXPECT_EQ(in.textEvents()[2].kind, Kind::Composition);
  EXPECT_EQ(in.keyEvents().size(), 1u);
  engine.step();
  EXPECT_TRUE(in.wheelDeltas().empty());
  ASSERT_EQ(in.textEvents().size(), 1u);
  EXPECT_EQ(in.textEvents()[0].text, "next frame");
  engine.step();
  EXPECT_TRUE(in.textEvents().empty());
}

TEST(Input, TheTextEntrySwitchesThroughTheBackEndsHook) {
  HeadlessEngine engine;
  std::vector<std::pair<bool, int>> calls;
  engine.input().setTextEntryHook([&](bool on, const Input::TextEntryRect& r) { calls.emplace_back(on, r.x); });
  engine.input().stopTextEntry();
  engine.input().startTextEntry({7, 8, 9, 10});
  EXPECT_TRUE(engine.input().textEntryActive());
  EXPECT_EQ(engine.input().textEntryRect().height, 10);
  engine.input().stopTextEntry();
  engine.input().stopTextEntry();
  // The first and the last stop find no entry active and reach no hook. The stop that counts
  // passes the rectangle given at the start, so x is 7 again.
  EXPECT_EQ(calls, (std::vector<std::pair<bool, int>>{{true, 7}, {false, 7}}));
  // The hook captures the local vector by reference, so it is removed before that vector goes
  // away.
  engine.input().setTextEntryHook(nullptr);
}
