/*
 * Checks when a single tween moves, ends and calls back, against values worked out from the clock.
 * A table of cases covers the timing controls: each case builds a tween, may act on it after a
 * frame, and lists the x expected at given times. The remaining tests cover callbacks, settings
 * records, the root timelines and engine reset. All of them rely on the fixture's step(), which is
 * the only thing that moves time.
 */
#include <functional>

#include "TweenFixture.h"
#include "display/tween/core/SimpleTimeline.h"
#include "support/ErrorText.h"

using namespace tween;
using tweentest::Box;
using tweentest::Log;

namespace {

// What the two functions of a case share. The tween is kept here so that a later frame can pause,
// seek or restart it, and it stays null when a case builds nothing up front.
struct Context {
  std::shared_ptr<Box> box = std::make_shared<Box>();
  std::shared_ptr<core::Animation> tween;
};

// One row of the table. The times in expected must rise and be multiples of 0.25, because the
// clock runs only forwards in such frames. The at function may be null.
struct TimingCase {
  const char* name;
  std::function<void(Context&)> build;
  // Called after each frame with the clock time.
  std::function<void(Context&, float now)> at;
  std::vector<std::pair<float, float>> expected;  // clock time -> box x
};

}  // namespace

class Timing : public tweentest::TweenTest {};

// Frames of 0.25 s, so clock times are exact; values worked out from the
// timing rules by hand.
TEST_F(Timing, PlayHeadFollowsStartDurationDelayScaleRepeatYoyoPauseAndSeek) {
  const TimingCase cases[] = {
      {"plain", [](Context& c) { c.tween = Tween::to(c.box, 1, to("x", 100)); }, nullptr,
       {{0.25f, 25}, {0.5f, 50}, {1, 100}, {1.5f, 100}}},
      {"delay",
       [](Context& c) {
         auto v = to("x", 100);
         // The first 0.5 s is waiting time, so at 0.75 s the tween has run 0.25 s and reads 25.
         v->setDelay(0.5f);
         c.tween = Tween::to(c.box, 1, v);
       },
       nullptr, {{0.25f, 0}, {0.5f, 0}, {0.75f, 25}, {1.5f, 100}}},
      {"time scale 2", [](Context& c) { c.tween = Tween::to(c.box, 1, to("x", 100)); c.tween->setTimeScale(2); },
       nullptr, {{0.25f, 50}, {0.5f, 100}}},
      {"repeat 1",
       [](Context& c) { c.tween = RepeatTween::to(c.box, 1, repeatTo("x", 100, 1)); }, nullptr,
       {{0.5f, 50}, {1.25f, 25}, {2, 100}, {2.5f, 100}}},
      {"repeat 1 yoyo ends at the start values",
       [](Context& c) { c.tween = RepeatTween::to(c.box, 1, repeatTo("x", 100, 1, true)); }, nullptr,
       {{0.5f, 50}, {1.25f, 75}, {1.75f, 25}, {2, 0}, {3, 0}}},
      {"repeat 2 yoyo ends at the end values",
       [](Context& c) { c.tween = RepeatTween::to(c.box, 1, repeatTo("x", 100, 2, true)); }, nullptr,
       {{1.5f, 50}, {2.25f, 25}, {3, 100}}},
      {"repeat delay holds the end of the cycle",
       [](Context& c) {
         auto t = RepeatTween::to(c.box, 1, repeatTo("x", 100, 1));
         // The pause sits between the cycles: the first ends at 1 s, its end value holds until 1.5
         // s, and the second cycle reads 25 at 1.75 s.
         t->setRepeatDelay(0.5f);
         c.tween = t;
       },
       nullptr, {{1.25f, 100}, {1.5f, 100}, {1.75f, 25}, {2.5f, 100}}},
      {"reversed half way",
       [](Context& c) { c.tween = Tween::to(c.box, 1, to("x", 100)); },
       [](Context& c, float now) {
         // An exact comparison works because the clock is a sum of quarters. From 50 the play head
         // needs as long to go back as it took to get there, so x is 0 at 1 s.
         if (now == 0.5f) c.tween->reverse();
       },
       {{0.5f, 50}, {0.75f, 25}, {1, 0}, {1.5f, 0}}},
      {"paused and resumed",
       [](Context& c) { c.tween = Tween::to(c.box, 2, to("x", 200)); },
       [](Context& c, float now) {
         // Half a second passes while paused, which moves the end of the 2 s tween to 2.5 s.
         if (now == 0.5f) c.tween->pause();
         if (now == 1) c.tween->resume();
       },
       {{0.5f, 50}, {1, 50}, {1.25f, 75}, {2.5f, 200}}},
      {"seek back from the end",
       [](Context& c) { c.tween = Tween::to(c.box, 1, to("x", 100)); },
       [](Context& c, float now) {
         // A negative time counts back from the end: 1 - 0.25 = 0.75, so x jumps to 75 within the
         // same frame.
         if (now == 0.25f) c.tween->seek(-0.25f);
       },
       {{0.25f, 75}, {0.5f, 100}}},
      {"restart without the delay",
       [](Context& c) {
         auto v = to("x", 100);
         v->setDelay(0.5f);
         c.tween = Tween::to(c.box, 1, v);
       },
       [](Context& c, float now) {
         // Without an argument the delay is skipped: x is 0 at once and already 25 a frame later.
         if (now == 1) c.tween->restart();
       },
       {{1, 0}, {1.25f, 25}, {2, 100}}},
      {"restart with the delay",
       [](Context& c) {
         auto v = to("x", 100);
         v->setDelay(0.5f);
         c.tween = Tween::to(c.box, 1, v);
       },
       [](Context& c, float now) {
         // With true the 0.5 s delay is served again, so movement starts at 1.5 s and reads 25 at
         // 1.75 s.
         if (now == 1) c.tween->restart(true);
       },
       {{1, 0}, {1.25f, 0}, {1.5f, 0}, {1.75f, 25}, {2.5f, 100}}},
      {"made between steps starts at the last step",
       [](Context&) {},
       [](Context& c, float now) {
         // The start time is the clock of the last step, 0.5 s, so the next frame already counts
         // as 0.25 s of play.
         if (now == 0.5f) c.tween = Tween::to(c.box, 1, to("x", 100));
       },
       {{0.5f, 0}, {0.75f, 25}, {1.5f, 100}}},
  };
  for (const TimingCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Each case needs a clock at zero and no tweens left from the case before.
    Tween::destroy();
    Context c;
    tc.build(c);
    float now = 0;
    for (const auto& [time, x] : tc.expected) {
      while (now < time) {
        step(0.25f);
        now += 0.25f;
        // Runs before the value is checked, so an expectation at the same time sees the effect of
        // the action.
        if (tc.at) tc.at(c, now);
      }
      EXPECT_FLOAT_EQ(c.box->x, x) << "at " << time;
    }
  }
}

TEST_F(Timing, TimeScaleOfZeroOrBelowIsStoredAsAMillionth) {
  auto box = std::make_shared<Box>();
  auto t = Tween::to(box, 1, to("x", 100));
  t->setTimeScale(0);
  EXPECT_FLOAT_EQ(t->getTimeScale(), 0.000001f);
  t->setTimeScale(-3);
  EXPECT_FLOAT_EQ(t->getTimeScale(), 0.000001f);
  // One second at a scale of 0.000001 is a millionth of the way to 100, or 0.0001.
  step(0.25f, 4);
  EXPECT_NEAR(box->x, 0.0001f, 1e-5f);
}

TEST_F(Timing, ChangingTheTimeScaleOfARunningTweenKeepsItsPlace) {
  auto box = std::make_shared<Box>();
  step(0.25f, 2);  // the root is at 0.5 s when the tween starts
  auto t = Tween::to(box, 2, to("x", 200));
  step(0.25f, 2);
  ASSERT_FLOAT_EQ(box->x, 50);
  // The tween has played 0.5 of its 2 s. That place must hold when the scale changes; the next
  // 0.25 s then counts double, giving 1 s played and x = 100.
  t->setTimeScale(2);
  step(0.25f);
  EXPECT_FLOAT_EQ(box->x, 100);
}

TEST_F(Timing, RepeatingTweenCompletesOnceAfterAllCycles) {
  auto box = std::make_shared<Box>();
  int completed = 0;
  auto v = repeatTo("x", 100, 2);
  v->onComplete(foundation::Callback<void()>::lambda([&] { ++completed; }));
  auto t = RepeatTween::to(box, 1, v);
  EXPECT_FLOAT_EQ(t->getTotalDuration(), 3);
  // Eleven frames make 2.75 s, one frame short of the three cycles.
  step(0.25f, 11);
  EXPECT_EQ(completed, 0);
  step(0.25f);
  EXPECT_EQ(completed, 1);
  step(0.25f, 4);
  EXPECT_EQ(completed, 1);
}

TEST_F(Timing, EndlessRepeatNeverCompletes) {
  auto box = std::make_shared<Box>();
  int completed = 0;
  auto v = repeatTo("x", 100, -1, true);
  v->onComplete(foundation::Callback<void()>::lambda([&] { ++completed; }));
  auto t = RepeatTween::to(box, 0.5f, v);
  EXPECT_FLOAT_EQ(t->getTotalDuration(), 1e12f);
  step(0.25f, 41);
  EXPECT_EQ(completed, 0);
  EXPECT_FLOAT_EQ(box->x, 50);  // 10.25 s: cycle 20, going forwards again
}

TEST_F(Timing, SetTweenAppliesItsValuesAtTheNextStepAndCompletesOnce) {
  auto box = std::make_shared<Box>();
  int completed = 0;
  auto v = to("x", 42);
  v->onComplete(foundation::Callback<void()>::lambda([&] { ++completed; }));
  Tween::set(box, v);
  // Making the tween writes nothing; the value arrives with the first step, even though the tween
  // has no length.
  EXPECT_FLOAT_EQ(box->x, 0);
  step();
  EXPECT_FLOAT_EQ(box->x, 42);
  step(0.1f, 3);
  EXPECT_EQ(completed, 1);
}

TEST_F(Timing, FromTweenRunsFromTheGivenValuesToTheCurrentOnes) {
  auto box = std::make_shared<Box>();
  box->x = 10;
  // Swaps the direction: x runs from 110 down to its present 10, so a quarter of the way reads 110
  // - 25 = 85.
  Tween::from(box, 1, to("x", 110));
  step(0.25f);
  EXPECT_FLOAT_EQ(box->x, 85);
  step(0.25f, 3);
  EXPECT_FLOAT_EQ(box->x, 10);
}

TEST_F(Timing, CallbacksFireInOrderAndAtTheRightSteps) {
  auto box = std::make_shared<Box>();
  Log log;
  auto v = to("x", 100);
  v->onStart(log.add("start")).onUpdate(log.add("update")).onComplete(log.add("complete"));
  Tween::to(box, 0.5f, v);
  step(0.25f, 3);
  // The tween ends on the second frame. Start comes before the first update, the last update comes
  // before complete, and the third frame adds nothing.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"start", "update", "update", "complete"}));
}

TEST_F(Timing, SettingsRecordKeepsPropsAndDropsNaN) {
  TweenVars v;
  // Setting NaN takes out the x set earlier, leaving y alone in the list.
  v.prop("x", 1).prop("y", 2).prop("x", std::numeric_limits<float>::quiet_NaN());
  ASSERT_NE(v.props(), nullptr);
  ASSERT_EQ(v.props()->size(), 1u);
  EXPECT_EQ(v.props()->front().first, "y");
  v.setDelay(3).onComplete(foundation::Callback<void()>::lambda([] {})).ease(easing::Linear::easeNone);
  // Cloning with false keeps the properties but leaves out the delay, the callback and the ease.
  auto copy = v.clone(false);
  EXPECT_EQ(copy->props()->size(), 1u);
  EXPECT_EQ(copy->_delay, 0);
  EXPECT_FALSE(copy->_onComplete);
  EXPECT_EQ(copy->getEase(), nullptr);
  EXPECT_EQ(TweenVars().getEase(), nullptr);
  EXPECT_EQ(RepeatTweenVars().getRepeatDelay(), 0);
}

TEST_F(Timing, ANaNPropertyIsNotTweened) {
  auto box = std::make_shared<Box>();
  box->y = 7;
  auto v = to("x", 100);
  v->prop("y", std::numeric_limits<float>::quiet_NaN());
  Tween::to(box, 1, v);
  step(0.5f);
  EXPECT_FLOAT_EQ(box->y, 7);
}

TEST_F(Timing, RootIsActiveAndEqualStartTimesKeepTheirOrder) {
  auto box = std::make_shared<Box>();
  // Creating a tween builds the root timelines, which the fixture's reset leaves null.
  Tween::to(box, 1, to("x", 1));
  EXPECT_TRUE(core::Animation::_rootTimeline->isActive());
  EXPECT_TRUE(core::Animation::_rootFramesTimeline->isActive());
  auto sorted = core::Animation::make<core::SimpleTimeline>();
  sorted->_sortChildren = true;
  auto a = Tween::to(box, 1, to("x", 1));
  auto b = Tween::to(box, 1, to("x", 2));
  auto c = Tween::to(box, 1, to("x", 3));
  // Sorted by start time, c at 0 goes in front although it was added second. b ties with a at 1
  // and goes behind it.
  sorted->add(a, 1);
  sorted->add(c, 0);
  sorted->add(b, 1);
  EXPECT_EQ(sorted->_first, c.get());
  EXPECT_EQ(c->_next, a.get());
  EXPECT_EQ(a->_next, b.get());
  EXPECT_EQ(sorted->_last, b.get());
}

TEST_F(Timing, ResetEngineBuildsFreshRootsAtTimeZero) {
  auto box = std::make_shared<Box>();
  Tween::to(box, 1, to("x", 100));
  step(0.5f, 3);
  Tween::destroy();
  EXPECT_EQ(core::Animation::_rootTimeline, nullptr);
  EXPECT_EQ(core::Animation::getTimer(), 0);
  // The first tween after a reset builds the roots again, with the clock and the frame count at 0.
  Tween::to(box, 1, to("x", 0));
  EXPECT_EQ(core::Animation::_rootTimeline->_startTime, 0);
  EXPECT_EQ(core::Animation::_rootFrame, 0);
  step(0.5f);
  EXPECT_FLOAT_EQ(box->x, 50);  // one updater: the clock did not advance twice
}

TEST_F(Timing, OnlyTheJugglerAdvancesTheClock) {
  auto box = std::make_shared<Box>();
  Tween::to(box, 1, to("x", 100));
  EXPECT_FLOAT_EQ(box->x, 0);
  step(0.5f);
  EXPECT_FLOAT_EQ(box->x, 50);
  EXPECT_FLOAT_EQ(core::Animation::getTimer(), 0.5f);
}

TEST_F(Timing, UpdateToContinuesFromTheCurrentValueToTheSameEnd) {
  auto box = std::make_shared<Box>();
  auto t = RepeatTween::to(box, 1, to("x", 100));
  step(0.25f, 2);
  ASSERT_FLOAT_EQ(box->x, 50);
  box->x = 80;  // moved by someone else
  // Half of the time is left, so x covers 80 to 100 in 0.5 s and reads 90 half way through. Going
  // on from the old start value would give 75.
  t->updateTo(nullptr);
  step(0.25f);
  EXPECT_FLOAT_EQ(box->x, 90);
  step(0.25f);
  EXPECT_FLOAT_EQ(box->x, 100);
}
