/*
 * Checks how timelines place, drive and end their children by moving the clock with step(), or a
 * timeline with seek(), and reading the boxes' values. A timeline made with create() is already
 * attached to the running engine, so no test has to start one. The tweens are linear, which lets
 * the expected values be read straight off the elapsed time. Steps such as 0.125 and 0.25 are
 * exact in binary, so repeated steps add up without rounding error.
 */
#include "TweenFixture.h"
#include "display/misc/RepeatTimelineEase.h"
#include "display/tween/RepeatTimeline.h"
#include "display/tween/TweenTimeline.h"
#include "display/tween/easing/Power1.h"

using namespace tween;
using tweentest::Box;
using tweentest::Log;

class Timelines : public tweentest::TweenTest {};

TEST_F(Timelines, AppendedTweensPlayInSequenceAndCompleteOnce) {
  auto box = std::make_shared<Box>();
  Log log;
  auto tl = TweenTimeline::create();
  const char* props[] = {"x", "y", "x", "y"};
  const float ends[] = {100, 100, 0, 0};
  // Four tweens of 0.25 s end to end: x up, y up, x down, y down, 1 s in all. At 0.375 s the first
  // is done and the second is half way.
  for (int i = 0; i < 4; ++i) {
    auto v = to(props[i], ends[i]);
    v->onComplete(log.add("tween " + std::to_string(i)));
    tl->append(Tween::to(box, 0.25f, v));
  }
  tl->onComplete(log.add("timeline"));
  EXPECT_FLOAT_EQ(tl->getDuration(), 1);
  step(0.125f);
  EXPECT_FLOAT_EQ(box->x, 50);
  EXPECT_FLOAT_EQ(box->y, 0);
  step(0.25f);
  EXPECT_FLOAT_EQ(box->x, 100);
  EXPECT_FLOAT_EQ(box->y, 50);
  step(0.125f, 5);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"tween 0", "tween 1", "tween 2", "tween 3", "timeline"}));
  // Another second past the end must not fire any callback again.
  step(0.25f, 4);
  EXPECT_EQ(log.lines.size(), 5u);
  EXPECT_FLOAT_EQ(box->x, 0);
}

TEST_F(Timelines, InsertAtANegativePositionShiftsEveryChild) {
  auto box = std::make_shared<Box>();
  auto tl = TweenTimeline::create();
  auto a = Tween::to(box, 1, to("x", 100));
  auto b = Tween::to(box, 1, to("y", 100));
  tl->insert(a, 0);
  // A child cannot start before 0, so the whole timeline moves by 0.5 s: b lands on 0, a on 0.5,
  // and the length becomes 0.5 + 1 = 1.5 s. b also becomes the first child, because the list is
  // kept in order of start time.
  tl->insert(b, -0.5f);
  EXPECT_FLOAT_EQ(tl->getDuration(), 1.5f);
  EXPECT_FLOAT_EQ(b->_startTime, 0);
  EXPECT_FLOAT_EQ(a->_startTime, 0.5f);
  EXPECT_EQ(tl->_first, b.get());
}

TEST_F(Timelines, NestedTimelinesDriveTheirChildren) {
  auto box = std::make_shared<Box>();
  auto outer = TweenTimeline::create();
  auto inner = TweenTimeline::create();
  inner->append(Tween::to(box, 0.5f, to("x", 50)));
  inner->append(Tween::to(box, 0.5f, to("y", 50)));
  outer->append(Tween::to(box, 0.5f, to("x", 10)));
  // The inner timeline starts at 0.5 s. Its x tween reads its start value only when it first
  // renders, so it runs from 10 to 50 and shows 30 at 0.75 s; its y tween is half way at 1.25 s.
  outer->append(inner);
  EXPECT_FLOAT_EQ(outer->getDuration(), 1.5f);
  EXPECT_TRUE(outer->_contains(inner->_first));
  // The flags ask for nested children, tweens and timelines in that order: three tweens at all
  // depths here, then one direct tween plus the inner timeline.
  EXPECT_EQ(outer->getChildren(true, true, false).size(), 3u);
  EXPECT_EQ(outer->getChildren(false, true, true).size(), 2u);
  step(0.5f);
  EXPECT_FLOAT_EQ(box->x, 10);
  step(0.25f);
  EXPECT_FLOAT_EQ(box->x, 30);
  step(0.5f);
  EXPECT_FLOAT_EQ(box->y, 25);
  EXPECT_FALSE(outer->usesFrames());
  EXPECT_EQ(outer->getTweensOf(box, true).size(), 3u);
  EXPECT_EQ(outer->getTweensOf(box, false).size(), 1u);
}

TEST_F(Timelines, AppendMultiplePlacesItsChildrenAtZero) {
  auto box = std::make_shared<Box>();
  auto tl = TweenTimeline::create();
  tl->append(Tween::to(box, 2, to("x", 1)));
  auto a = Tween::to(box, 1, to("y", 1));
  auto b = Tween::to(box, 1, to("y", 2));
  // Neither the 2 s tween already in place nor the 5 moves these two; both start at 0.
  tl->appendMultiple({a, b}, 5);
  EXPECT_FLOAT_EQ(a->_startTime, 0);
  EXPECT_FLOAT_EQ(b->_startTime, 0);
  // The last argument is the gap between neighbours: 0.5, then 0.5 + 0.25 = 0.75.
  tl->insertMultiple({a, b}, 0.5f, "normal", 0.25f);
  EXPECT_FLOAT_EQ(a->_startTime, 0.5f);
  EXPECT_FLOAT_EQ(b->_startTime, 0.75f);
}

TEST_F(Timelines, RepeatWithYoyoPlaysForwardsThenBackwards) {
  auto box = std::make_shared<Box>();
  int completed = 0;
  auto tl = RepeatTimeline::create();
  tl->append(Tween::to(box, 1, to("x", 100)));
  tl->setRepeat(1).setYoyo(true);
  tl->onComplete(foundation::Callback<void()>::lambda([&] { ++completed; }));
  EXPECT_FLOAT_EQ(tl->getTotalDuration(), 2);
  // One repeat makes two cycles of 1 s. The second runs backwards, so 1.25 s is 0.25 s into the
  // way back and reads 75.
  const std::pair<float, float> expected[] = {{0.5f, 50}, {1, 100}, {1.25f, 75}, {1.75f, 25}, {2, 0}};
  float now = 0;
  for (const auto& [time, x] : expected) {
    while (now < time) {
      step(0.25f);
      now += 0.25f;
    }
    EXPECT_FLOAT_EQ(box->x, x) << "at " << time;
  }
  EXPECT_EQ(completed, 1);
  step(0.25f, 4);
  EXPECT_EQ(completed, 1);
}

TEST_F(Timelines, EndlessRepeatNeverCompletesAndAddCallbackChangesNothing) {
  auto box = std::make_shared<Box>();
  int completed = 0;
  auto tl = RepeatTimeline::create();
  tl->append(Tween::to(box, 0.5f, to("x", 100)));
  // A repeat of -1 means endless, reported as a total of 1e12 s rather than infinity.
  tl->setRepeat(-1);
  // Both callbacks raise the same counter, so a count of 0 at the end shows that neither ran.
  tl->addCallback(foundation::Callback<void()>::lambda([&] { ++completed; }), 0.25f);
  tl->onComplete(foundation::Callback<void()>::lambda([&] { ++completed; }));
  EXPECT_FLOAT_EQ(tl->getTotalDuration(), 1e12f);
  step(0.125f, 21);
  EXPECT_EQ(completed, 0);
  EXPECT_FLOAT_EQ(box->x, 25);  // 2.625 s: 0.125 s into cycle 5
  EXPECT_EQ(tl->_cycle, 5);
  EXPECT_EQ(tl->getActive().size(), 1u);
}

TEST_F(Timelines, KillStopsTheChildrenAndRestartPlaysAgain) {
  auto box = std::make_shared<Box>();
  auto tl = TweenTimeline::create();
  tl->append(Tween::to(box, 1, to("x", 100)));
  step(0.25f);
  tl->kill();
  step(0.25f, 2);
  EXPECT_FLOAT_EQ(box->x, 25);
  // restart() revives the killed timeline and renders its first position at once: x is back at 0
  // before any step.
  tl->restart();
  EXPECT_FLOAT_EQ(box->x, 0);
  step(0.5f);
  EXPECT_FLOAT_EQ(box->x, 50);
}

TEST_F(Timelines, RemoveByTargetClearAndSeek) {
  auto box = std::make_shared<Box>();
  auto other = std::make_shared<Box>();
  auto tl = TweenTimeline::create();
  tl->insert(Tween::to(box, 1, to("x", 100)));
  tl->insert(Tween::to(other, 1, to("x", 100)));
  tl->remove(TweenTarget(box));
  // seek() renders straight away, without a step. Only the child whose target was not removed
  // moves.
  tl->seek(0.5f);
  EXPECT_FLOAT_EQ(box->x, 0);
  EXPECT_FLOAT_EQ(other->x, 50);
  tl->clear();
  EXPECT_EQ(tl->_first, nullptr);
  EXPECT_FLOAT_EQ(tl->getDuration(), 0);
}

TEST_F(Timelines, AChildPausingItsTimelineStopsTheRestOfThatFrame) {
  auto a = std::make_shared<Box>();
  auto b = std::make_shared<Box>();
  auto tl = TweenTimeline::create();
  auto v = to("x", 100);
  std::shared_ptr<TweenTimeline> hold = tl;
  // The callback runs while the timeline is part way through its children. The tween that fired it
  // still finishes its own render and reaches 25, but b, which comes later in the list, is not
  // rendered in this frame.
  v->onStart(foundation::Callback<void()>::lambda([&] { hold->stop(); }));
  tl->insert(Tween::to(a, 1, v));
  tl->insert(Tween::to(b, 1, to("x", 100)));
  step(0.25f);
  EXPECT_FLOAT_EQ(a->x, 25);
  EXPECT_FLOAT_EQ(b->x, 0);
  EXPECT_TRUE(tl->getPaused());
  hold.reset();
}

TEST_F(Timelines, AChildEndingInMidPlayStopsTheRestOfThatFrameWhenItPausesOrKillsItsTimeline) {
  // Past the timeline's first frame: a child that completes pauses the
  // timeline, or kills it and drops its last hold outside the engine. The
  // children after it keep the previous frame's values, and a killed
  // timeline lives to the end of the step, not past it.
  for (const bool kill : {false, true}) {
    SCOPED_TRACE(kill ? "kill" : "pause");
    auto a = std::make_shared<Box>();
    auto b = std::make_shared<Box>();
    auto tl = TweenTimeline::create();
    // The weak pointer watches the timeline's lifetime without extending it.
    std::weak_ptr<TweenTimeline> watch = tl;
    auto v = to("x", 100);
    v->onComplete(foundation::Callback<void()>::lambda([&] {
      if (kill) {
        tl->kill();
        // tl is captured by reference, so this clears the test's own pointer while the timeline is
        // still playing. The engine has to keep the object alive until the step is over.
        tl.reset();
      } else {
        tl->stop();
      }
    }));
    tl->insert(Tween::to(a, 0.25f, v));
    tl->insert(Tween::to(b, 1, to("y", 100)));
    step(0.125f);
    EXPECT_FLOAT_EQ(b->y, 12.5f);
    step(0.125f);
    EXPECT_FLOAT_EQ(a->x, 100);
    // At 0.25 s b would read 25 if it had been rendered; it keeps 12.5 from the step before.
    EXPECT_FLOAT_EQ(b->y, 12.5f);
    EXPECT_EQ(watch.expired(), kill);
    step(0.125f);
    EXPECT_FLOAT_EQ(b->y, 12.5f);
  }
}

TEST_F(Timelines, CallAndSetPlaceZeroLengthChildren) {
  auto box = std::make_shared<Box>();
  int calls = 0;
  auto tl = TweenTimeline::create();
  tl->insert(Tween::to(box, 1, to("x", 100)));
  tl->call(foundation::Callback<void()>::lambda([&] { ++calls; }), 0.5f);
  tl->set(box, to("y", 9), 0.75f);
  // A zero-length child takes effect when the play head reaches its time: the call at 0.5 s runs
  // in this second step, while the set at 0.75 s has not touched y yet. Later steps do not run the
  // call again.
  step(0.25f, 2);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(box->y, 0);
  step(0.25f);
  EXPECT_FLOAT_EQ(box->y, 9);
  EXPECT_EQ(calls, 1);
}

TEST_F(Timelines, EasedTimelineWithLinearMatchesThePlainOneAndAnEaseShapesIt) {
  auto plain = std::make_shared<Box>();
  auto eased = std::make_shared<Box>();
  auto shaped = std::make_shared<Box>();
  auto p = RepeatTimeline::create();
  p->append(Tween::to(plain, 1, to("x", 50)));
  p->append(Tween::to(plain, 1, to("x", 100)));
  auto e = vantrel::misc::RepeatTimelineEase::create();
  e->append(Tween::to(eased, 1, to("x", 50)));
  e->append(Tween::to(eased, 1, to("x", 100)));
  auto s = vantrel::misc::RepeatTimelineEase::create();
  s->ease(easing::Power1::easeIn);
  s->append(Tween::to(shaped, 1, to("x", 100)));
  // Ten frames reach 2.5 s, so the comparison also covers the frames after the 2 s timelines have
  // ended.
  for (int i = 0; i < 10; ++i) {
    step(0.25f);
    EXPECT_FLOAT_EQ(eased->x, plain->x) << "frame " << i;
  }
  EXPECT_FLOAT_EQ(shaped->x, 100);
  // Drops the earlier timelines, so that only the new one drives the box.
  Tween::destroy();
  auto again = vantrel::misc::RepeatTimelineEase::create();
  again->ease(easing::Power1::easeIn);
  again->append(Tween::to(shaped, 1, to("x", 0)));
  // Set before the first render, where the tween reads its start value. Power1 easeIn squares the
  // progress: 0.5 becomes 0.25, and 100 going to 0 has then reached 75.
  shaped->x = 100;
  step(0.5f);
  EXPECT_FLOAT_EQ(shaped->x, 75);  // eased play head at 0.25
}
