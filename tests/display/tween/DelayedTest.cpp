#include <algorithm>
#include "TweenFixture.h"
#include "display/game/Delayed.h"

using namespace tween;
using tweentest::Box;
using vantrel::game::Delayed;

namespace {

struct Counter {
  int hits = 0;
  std::vector<int> values;
  std::vector<const foundation::Object*> objects;
  void hit() { ++hits; }
  void other() { hits += 100; }
  void withInt(int v) { values.push_back(v); }
  void withObject(std::shared_ptr<foundation::Object> o) { objects.push_back(o.get()); }
  void withTwo(std::shared_ptr<foundation::Object> a, std::shared_ptr<foundation::Object>) { objects.push_back(a.get()); }
  void withThree(std::shared_ptr<foundation::Object> a, int v, bool) {
    objects.push_back(a.get());
    values.push_back(v);
  }
  foundation::Callback<void()> hitCallback() { return foundation::Callback<void()>(this, &Counter::hit); }
};

}  // namespace

class DelayedCalls : public tweentest::TweenTest {};

TEST_F(DelayedCalls, ZeroDelayMadeOutsideTheStepRunsOnceAtTheNextStep) {
  Counter c;
  RepeatTween::delayedCall(0, c.hitCallback());
  EXPECT_EQ(c.hits, 0);
  step();
  EXPECT_EQ(c.hits, 1);
  step(0.1f, 5);
  EXPECT_EQ(c.hits, 1);
}

TEST_F(DelayedCalls, CancelledByACallbackMadeAfreshFromTheSameMethodAndObject) {
  Counter c, d;
  Delayed::call0(0.5f, c.hitCallback());
  Delayed::call0(0.5f, c.hitCallback());
  Delayed::call0(0.5f, foundation::Callback<void()>(&c, &Counter::other));
  Delayed::call0(0.5f, d.hitCallback());
  step(0.25f);
  Delayed::killCallsTo(foundation::Callback<void()>(&c, &Counter::hit));  // a new value, same method and object
  step(0.25f, 4);
  EXPECT_EQ(c.hits, 100);  // only the other method ran
  EXPECT_EQ(d.hits, 1);    // another object is untouched
  Delayed::killCallsTo(c.hitCallback());  // nothing pending: nothing happens
}

TEST_F(DelayedCalls, EveryCallIsIndependentAndRunsInTheOrderOfScheduling) {
  std::vector<std::string> order;
  auto a = foundation::Callback<void()>::lambda([&] { order.push_back("a"); });
  auto b = foundation::Callback<void()>::lambda([&] { order.push_back("b"); });
  Delayed::call0(0.6f, a);
  step(0.25f, 2);
  Delayed::call0(0.05f, b);  // due at 0.55, before a, but scheduled later
  step(0.25f);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  Delayed::call0(0, a);
  Delayed::call0(0, a);
  step();
  EXPECT_EQ(order.size(), 4u);
}

TEST_F(DelayedCalls, ArgumentsAreCapturedWhenScheduled) {
  Counter c;
  int x = 1;
  auto object = std::make_shared<Box>();
  Delayed::call1<int>(0.2f, foundation::Callback<void(int)>(&c, &Counter::withInt), x);
  x = 2;
  Delayed::call1<std::shared_ptr<foundation::Object>>(
      0.2f, foundation::Callback<void(std::shared_ptr<foundation::Object>)>(&c, &Counter::withObject), object);
  Delayed::call3<std::shared_ptr<foundation::Object>, int, bool>(
      0.2f, foundation::Callback<void(std::shared_ptr<foundation::Object>, int, bool)>(&c, &Counter::withThree),
      object, 7, true);
  step(0.25f);
  EXPECT_EQ(c.values, (std::vector<int>{1, 7}));
  EXPECT_EQ(c.objects, (std::vector<const foundation::Object*>{object.get(), object.get()}));
}

TEST_F(DelayedCalls, KillingCallsWithArgumentsDropsThemWhateverTheArguments) {
  Counter c;
  using IntCallback = foundation::Callback<void(int)>;
  using TwoCallback = foundation::Callback<void(std::shared_ptr<foundation::Object>, std::shared_ptr<foundation::Object>)>;
  auto o = std::make_shared<Box>();
  Delayed::call1<int>(0.5f, IntCallback(&c, &Counter::withInt), 1);
  Delayed::call1<int>(0.5f, IntCallback(&c, &Counter::withInt), 2);
  Delayed::call2<std::shared_ptr<foundation::Object>, std::shared_ptr<foundation::Object>>(
      0.5f, TwoCallback(&c, &Counter::withTwo), o, o);
  Delayed::killCallsTo1(IntCallback(&c, &Counter::withInt));
  Delayed::killCallsTo2(TwoCallback(&c, &Counter::withTwo));
  step(0.25f, 4);
  EXPECT_TRUE(c.values.empty());
  EXPECT_TRUE(c.objects.empty());
}

TEST_F(DelayedCalls, DelayCountsFromTheLastStep) {
  Counter c;
  step(0.25f);
  Delayed::call0(0.25f, c.hitCallback());  // due at 0.5
  step(0.25f);
  EXPECT_EQ(c.hits, 1);
}

TEST_F(DelayedCalls, KillTweensOfStopsEveryTweenOfTheObject) {
  auto box = std::make_shared<Box>();
  auto v = to("x", 100);
  v->setDelay(1);
  Tween::to(box, 1, to("y", 100));
  Tween::to(box, 1, v);
  step(0.25f);
  Delayed::killTweensOf(box);
  step(0.25f, 10);
  EXPECT_FLOAT_EQ(box->x, 0);
  EXPECT_FLOAT_EQ(box->y, 25);
}

TEST_F(DelayedCalls, OwnedCallsFireOnTheStepsAndInThePlacesOfEngineCallsUntilCancelled) {
  // Each side starts its next call from its callback; the owned side's
  // object is taken again from its own callback, while the step is on.
  std::vector<std::string> order;
  int frame = 0;
  Delayed::Owned* self = nullptr;
  Delayed::Owned owned(Delayed::Callback0::lambda([&] {
    order.push_back("o" + std::to_string(frame));
    self->call(0.05f);
  }));
  self = &owned;
  Delayed::Callback0 engine;
  engine = Delayed::Callback0::lambda([&] {
    order.push_back("e" + std::to_string(frame));
    Delayed::call0(0.05f, engine);
  });
  step(1.0f / 60, 7);
  owned.call(0.05f);
  Delayed::call0(0.05f, engine);
  for (frame = 0; frame < 400; ++frame) step(1.0f / 60);
  ASSERT_GT(order.size(), 100u);
  for (std::size_t i = 0; i + 1 < order.size(); i += 2) {
    ASSERT_EQ(order[i][0], 'o') << i;
    ASSERT_EQ(order[i + 1], "e" + order[i].substr(1)) << i;
  }
  owned.cancel();
  Delayed::killCallsTo(engine);
  const std::size_t stopped = order.size();
  step(1.0f / 60, 30);
  EXPECT_EQ(order.size(), stopped);
}

// A waiting call started again outside a step moves to its new due time in
// place; a cancel outside a step lets its call go at once. Either way the
// calls fire on the steps and in the order a cancel and a fresh call give:
// timers started again between steps (often several due on one step), one
// started again from another's callback, and an engine call among them.
TEST_F(DelayedCalls, OwnedCallsStartedAgainFireAsACancelAndAFreshCall) {
  const auto play = [this](bool restart) {
    std::string order;
    int frame = 0;
    std::vector<std::unique_ptr<Delayed::Owned>> timers;
    for (int i = 0; i < 4; ++i)
      timers.push_back(std::make_unique<Delayed::Owned>(Delayed::Callback0::lambda([&, i] {
        order += static_cast<char>('a' + i) + std::to_string(frame) + " ";
        // The first one's callback starts the last one again.
        if (i == 0) timers[3]->restart(0.05f);
        if (i == 1) timers[1]->call(0.1f);
      })));
    Delayed::Callback0 engine = Delayed::Callback0::lambda([&] { order += "e" + std::to_string(frame) + " "; });
    for (frame = 0; frame < 240; ++frame) {
      for (int i = 0; i < 4; ++i) {
        if ((frame + i) % (3 + i) != 0) continue;
        const float delay = (i % 2 == 0 ? 0.05f : 0.1f);
        if (restart) {
          timers[static_cast<std::size_t>(i)]->restart(delay);
        } else {
          timers[static_cast<std::size_t>(i)]->cancel();
          timers[static_cast<std::size_t>(i)]->call(delay);
        }
      }
      if (frame % 11 == 0) Delayed::call0(0.05f, engine);
      if (frame % 13 == 0) timers[2]->cancel();
      step(1.0f / 60);
    }
    tween::Tween::destroy();
    return order;
  };
  const std::string cancelled = play(false);
  const std::string restarted = play(true);
  EXPECT_GT(std::count(cancelled.begin(), cancelled.end(), ' '), 100);
  EXPECT_EQ(restarted, cancelled);
}

TEST_F(DelayedCalls, PausingAndKillingEverythingReachOwnedCallsAsEngineCalls) {
  Counter owned, engine;
  Delayed::Owned call(owned.hitCallback());
  call.call(0.2f);
  Delayed::call0(0.2f, engine.hitCallback());
  RepeatTween::pauseAll();
  step(0.1f, 5);
  EXPECT_EQ(owned.hits, 0);
  EXPECT_EQ(engine.hits, 0);
  RepeatTween::resumeAll();
  step(0.1f, 5);
  EXPECT_EQ(owned.hits, 1);
  EXPECT_EQ(engine.hits, 1);
  call.call(0.2f);
  Delayed::call0(0.2f, engine.hitCallback());
  RepeatTween::killAll();
  step(0.1f, 5);
  EXPECT_EQ(owned.hits, 1);
  EXPECT_EQ(engine.hits, 1);
  // Killed, the owned call starts again as a fresh one.
  call.call(0.2f);
  step(0.1f, 5);
  EXPECT_EQ(owned.hits, 2);
}

// A kept slot cancels what it made, however often made and fired, and a
// cancel of another slot or of a slot with nothing made leaves the calls be.
TEST_F(DelayedCalls, KeptCallsAreCancelledBySlotAfterAnyRunOfCallsFiresAndCancels) {
  Counter c;
  Delayed::Kept kept;
  const auto hit = c.hitCallback();
  const foundation::Callback<void(int)> withInt(&c, &Counter::withInt);
  const foundation::Callback<void()> other(&c, &Counter::other);
  kept.kill(0, hit);  // nothing made yet
  EXPECT_FALSE(kept.mayWait(0));
  kept.call0(0, 0.2f, hit);
  kept.call1<int>(1, 0.2f, withInt, 3);
  kept.kill(2, other);  // a slot never made: the hit still waits
  step(0.25f);
  EXPECT_EQ(c.hits, 1);
  EXPECT_EQ(c.values, std::vector<int>{3});
  kept.kill(0, hit);  // fired already: found nothing, slot now clear
  kept.call0(0, 0.2f, hit);
  kept.call1<int>(1, 0.2f, withInt, 4);
  kept.kill(0, hit);
  kept.kill1<int>(1, withInt);
  EXPECT_FALSE(kept.mayWait(0));
  EXPECT_FALSE(kept.mayWait(1));
  step(0.25f, 2);
  EXPECT_EQ(c.hits, 1);
  EXPECT_EQ(c.values, std::vector<int>{3});
  // Made again after a cancel: waits and fires.
  kept.call0(0, 0.1f, hit);
  kept.kill1<int>(1, withInt);
  step(0.25f);
  EXPECT_EQ(c.hits, 2);
}
