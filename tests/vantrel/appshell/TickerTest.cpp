/*
 * Checks the ticker, which hands frame time to a per-frame list and a once-a-second list of
 * listeners, and the frame rate counter. Time is passed in directly through advanceTime(), or
 * through a juggler in one test, so results follow from the given numbers alone. Both classes are
 * singletons that keep state between calls; tests therefore reset them first and destroy all
 * singletons at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "vantrel/Ticker.h"
#include "vantrel/domain/SingletonManager.h"

using vantrel::FPSCounter;
using vantrel::Ticker;

namespace {

struct TickerTest : ::testing::Test {
  Ticker* ticker = nullptr;
  void SetUp() override {
    ticker = Ticker::getInstance();
    ticker->init();
  }
  void TearDown() override { vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons(); }
};

TEST_F(TickerTest, SecondListenersFireWhenASecondHasGatheredAndCarryTheRest) {
  struct Case {
    float frame;
    int frames;
    int firstSecondCallAt;  // 1-based frame of the first one-second call
    // Milliseconds left over after the second was counted.
    double carried;
  };
  // 62 frames of 16 ms gather 992 ms, and the 63rd reaches 1008, so the call comes there and 8 ms
  // remain. A single frame of 2500 ms gives one call, not two, and keeps 500.
  for (const Case& c : {Case{0.016f, 63, 63, 8}, Case{2.5f, 1, 1, 500}}) {
    // Drops the listeners of the previous case, which refer to variables that are gone, and its
    // gathered time; 8 ms left over would turn the 500 into 508.
    ticker->init();
    std::vector<float> perFrame, perSecond;
    // frame is declared outside the loop because the listener reads it to note when it was called.
    int frame = 0, firstSecond = 0;
    ticker->addListener(Ticker::callback([&](float ms) { perFrame.push_back(ms); }));
    ticker->addListenerSec1(Ticker::callback([&](float ms) {
      perSecond.push_back(ms);
      if (!firstSecond) firstSecond = frame;
    }));
    for (frame = 1; frame <= c.frames; ++frame) ticker->advanceTime(c.frame);
    ASSERT_EQ(perFrame.size(), static_cast<std::size_t>(c.frames));
    EXPECT_FLOAT_EQ(perFrame.back(), c.frame * 1000.0f);
    ASSERT_EQ(perSecond.size(), 1u) << c.frame;
    EXPECT_EQ(firstSecond, c.firstSecondCallAt);
    // The last frame's time, not the gathered second.
    EXPECT_FLOAT_EQ(perSecond[0], c.frame * 1000.0f);
    EXPECT_NEAR(ticker->gatheredMilliseconds(), c.carried, 0.01);
  }
}

TEST_F(TickerTest, OneCallbackIsOneEntryPerListAndRemovalTakesItFromBoth) {
  int calls = 0;
  auto cb = Ticker::callback([&](float) { ++calls; });
  ticker->addListener(cb);
  ticker->addListener(cb);
  ticker->addListenerSec1(cb);
  EXPECT_EQ(ticker->listenerCount(), 1u);
  EXPECT_EQ(ticker->listenerSec1Count(), 1u);
  // A full second reaches both lists, so the shared callback runs once for each: two calls,
  // although it was added three times.
  ticker->advanceTime(1.0f);
  EXPECT_EQ(calls, 2);
  ticker->doRemoveOne(cb);
  EXPECT_EQ(ticker->listenerCount(), 0u);
  EXPECT_EQ(ticker->listenerSec1Count(), 0u);
}

TEST_F(TickerTest, RemovalDuringATickIsDeferredForcedRemovalShiftsTheRest) {
  std::vector<std::string> log;
  Ticker::Callback a, b, c;
  bool force = false;
  // The callback names itself through a, so a must be declared before it is assigned. force is
  // read at each call, which lets the same callback serve both halves of the test.
  a = Ticker::callback([&](float) {
    log.push_back("a");
    ticker->removeListener(a, force);
  });
  b = Ticker::callback([&](float) { log.push_back("b"); });
  ticker->addListener(a);
  ticker->addListener(b);
  ticker->advanceTime(0.01f);
  ticker->advanceTime(0.01f);
  // Deferred: a still ran in the tick that asked, b every tick.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));

  log.clear();
  force = true;
  ticker->init();
  ticker->addListener(a);
  ticker->addListener(b);
  ticker->advanceTime(0.01f);
  // At once: b slid into a's index and is skipped in this pass.
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_FALSE(ticker->isUpdating());

  // Deferred between ticks: still called once more.
  log.clear();
  // Only b is left in the list by now, since a removed itself in the tick before.
  ticker->removeListener(b);
  ticker->advanceTime(0.01f);
  ticker->advanceTime(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(TickerTest, ListenerAddedDuringAPassRunsInIt) {
  int late = 0;
  auto second = Ticker::callback([&](float) { ++late; });
  ticker->addListener(Ticker::callback([&](float) { ticker->addListener(second); }));
  ticker->advanceTime(0.01f);
  // The new listener lands behind the one that is running, and the pass still reaches it.
  EXPECT_EQ(late, 1);
}

TEST_F(TickerTest, StartJoinsTheJugglerOnceAndDestroyLeavesIt) {
  lumen::animation::Juggler juggler;
  lumen::animation::Juggler::setCurrent(&juggler);
  ticker->start();
  ticker->start();
  EXPECT_EQ(juggler.size(), 1u);
  int calls = 0;
  ticker->addListener(Ticker::callback([&](float) { ++calls; }));
  juggler.advanceTime(0.016f);
  EXPECT_EQ(calls, 1);
  ticker->destroy();
  EXPECT_FALSE(juggler.contains(ticker));
  EXPECT_NE(Ticker::getInstance(), nullptr);
  // The juggler is a local object, so the static pointer to it must be cleared before it goes.
  lumen::animation::Juggler::setCurrent(nullptr);
}

TEST(FPSCounterTest, AveragesFromSixtyFramesInOneSecondAndKeepsAutoplayApart) {
  FPSCounter* fps = FPSCounter::getInstance();
  fps->reset();
  // The average starts as if 60 frames had already taken one second. These 60 add 1.2 s, so it
  // becomes 120 / 2.2, about 54.5, cut to 54.
  for (int i = 0; i < 60; ++i) fps->advanceTime(0.02f);
  EXPECT_EQ(fps->fps(), 50);
  EXPECT_EQ(fps->avgFps(), 54);  // 120 / 2.2
  EXPECT_EQ(fps->seconds(), 2);
  fps->autoPlay(true);
  // Autoplay has its own totals with the same starting values: 60 + 8 frames over 1 + 1 seconds
  // give 34, and the normal average stays as it was.
  for (int i = 0; i < 8; ++i) fps->advanceTime(0.125f);
  EXPECT_EQ(fps->avgFps(), 54);
  EXPECT_EQ(fps->autoPlayFps(), 34);  // 68 / 2.0
  EXPECT_EQ(fps->autoPlaySeconds(), 2);
  // A frame of zero length gives the largest int as its rate.
  fps->advanceTime(0.0f);
  EXPECT_EQ(fps->fps(), 2147483647);
  fps->reset();
  EXPECT_EQ(fps->avgFps(), 60);
  // This test has no fixture, so it has to clear the singletons itself.
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
}

}  // namespace
