/*
 * Covers the table that maps a target to its tweens, and what becomes of tweens that are killed,
 * finished, refused or left without a target. A kill marks the tween at once, so queries skip it
 * straight away, while its table entry stays until the garbage pass on the sixtieth frame. Tests
 * that depend on that pass count their steps exactly: 59 steps must change nothing and one more
 * must.
 */
#include <algorithm>

#include "TweenFixture.h"
#include "display/tween/TweenKiller.h"
#include "display/tween/core/SimpleTimeline.h"
#include "foundation/MemoryLog.h"
#include "support/ErrorText.h"

using namespace tween;
using tweentest::Box;

class Lookup : public tweentest::TweenTest {
 protected:
  // The log is shared and may already hold matching lines, so callers compare counts taken before
  // and after rather than expecting a fixed number.
  static int liveLinesWith(const std::string& text) {
    const auto& lines = foundation::MemoryLog::instance().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
};

TEST_F(Lookup, TweensOfATargetInOrderWithoutKilledOnes) {
  auto box = std::make_shared<Box>();
  auto other = std::make_shared<Box>();
  auto a = Tween::to(box, 1, to("x", 1));
  auto b = RepeatTween::to(box, 1, to("y", 1));
  Tween::to(other, 1, to("x", 1));
  EXPECT_EQ(Tween::getTweensOf(box), (Tween::TweenList{a, b}));
  a->kill();
  EXPECT_EQ(Tween::getTweensOf(box), (Tween::TweenList{b}));  // before any garbage pass
  // The killed tween is still in the stored list; only the query filtered it out.
  EXPECT_EQ(Tween::_tweenLookup().at(TweenTarget(box)).size(), 2u);
}

TEST_F(Lookup, KillByTargetWithOnlyActiveAndWithVars) {
  auto box = std::make_shared<Box>();
  int completed = 0;
  auto running = to("x", 100);
  running->onComplete(foundation::Callback<void()>::lambda([&] { ++completed; }));
  auto waiting = to("y", 100);
  waiting->setDelay(1).onComplete(foundation::Callback<void()>::lambda([&] { ++completed; }));
  auto r = Tween::to(box, 0.5f, running);
  auto w = Tween::to(box, 0.5f, waiting);
  step(0.25f);
  EXPECT_TRUE(RepeatTween::isTweening(box));
  // The second argument keeps active tweens only, so the one still in its delay is left out.
  EXPECT_EQ(Tween::getTweensOf(box, true), (Tween::TweenList{r}));

  Tween::killTweensOf(box, true);
  EXPECT_TRUE(r->_gc);
  EXPECT_FALSE(w->_gc);
  EXPECT_FALSE(RepeatTween::isTweening(box));  // the other one is still in its delay

  TweenVars onlyY;
  onlyY.prop("y", 0);
  Tween::killTweensOf(box, false, &onlyY);  // a tween is always killed as a whole
  EXPECT_TRUE(w->_gc);
  step(0.25f, 8);
  EXPECT_EQ(completed, 0);
  // The running tween was killed at 0.25 of its 0.5 seconds, so x stays at half of 100.
  EXPECT_FLOAT_EQ(box->x, 50);
  EXPECT_FLOAT_EQ(box->y, 0);
}

TEST_F(Lookup, KillingAFinishedTweenChangesNothingAndANullTargetIsIgnored) {
  auto box = std::make_shared<Box>();
  auto t = Tween::to(box, 0.25f, to("x", 10));
  step(0.25f, 2);
  ASSERT_TRUE(t->_gc);
  t->kill();
  Tween::killTweensOf(nullptr);
  EXPECT_FLOAT_EQ(box->x, 10);
  EXPECT_TRUE(Tween::getTweensOf(box).empty());
}

TEST_F(Lookup, GarbagePassEverySixtiethFrameDropsKilledTweensAndEmptyTargets) {
  auto box = std::make_shared<Box>();
  auto lonely = std::make_shared<Box>();
  auto t = Tween::to(box, 100, to("x", 1));
  Tween::killTweensOf(lonely);  // leaves an empty entry
  std::weak_ptr<Tween> watch = t;
  t->kill();
  // With the local pointer gone, the tween lives only through references held by the tween system,
  // so the weak pointer shows when the pass lets go of it.
  t.reset();
  step(0.01f, 59);
  // The two entries are box, with its killed tween, and lonely, with no tweens.
  EXPECT_EQ(Tween::_tweenLookup().size(), 2u);
  EXPECT_FALSE(watch.expired());
  step(0.01f);
  EXPECT_EQ(Tween::_tweenLookup().size(), 0u);
  EXPECT_TRUE(watch.expired());
}

TEST_F(Lookup, MoreThanAThousandLiveTweensAreReportedAtTheGarbagePass) {
  const std::string text = "To many tweens alive: 1001";
  const int before = liveLinesWith(text);
  // Holding the boxes keeps every target alive, and a duration of 100 far outlasts the 0.6 seconds
  // stepped, so all 1001 tweens are still live at the pass.
  std::vector<std::shared_ptr<Box>> boxes;
  for (int i = 0; i < 1001; ++i) {
    boxes.push_back(std::make_shared<Box>());
    Tween::to(boxes.back(), 100, to("x", 1));
  }
  step(0.01f, 59);
  EXPECT_EQ(liveLinesWith(text), before);
  step(0.01f);
  EXPECT_EQ(liveLinesWith(text), before + 1);
}

TEST_F(Lookup, TweenKillHookKillsRunningAndWaitingTweens) {
  auto box = std::make_shared<Box>();
  int completed = 0;
  auto count = foundation::Callback<void()>::lambda([&] { ++completed; });
  auto v1 = to("x", 100);
  v1->onComplete(count);
  auto v2 = to("y", 100);
  v2->setDelay(2).onComplete(count);
  Tween::to(box, 1, v1);
  Tween::to(box, 1, v2);
  step(0.25f);
  killTweensOfDisposed(box.get());
  killTweensOfDisposed(nullptr);
  // Five seconds cover the waiting tween's delay of 2 plus its duration of 1, so a survivor of
  // either kind would have completed.
  step(0.25f, 20);
  EXPECT_EQ(completed, 0);
  EXPECT_FLOAT_EQ(box->x, 25);
}

TEST_F(Lookup, ATweenNeitherKeepsItsTargetAliveNorWritesToItWhenItIsGone) {
  auto box = std::make_shared<Box>();
  std::weak_ptr<Box> watch = box;
  int completed = 0;
  auto v = to("x", 100);
  v->onComplete(foundation::Callback<void()>::lambda([&] { ++completed; }));
  Tween::to(box, 1, v);
  step(0.25f);
  box.reset();
  // The test holds the only lasting strong reference, so expiry here proves that the running tween
  // doesn't own its target.
  EXPECT_TRUE(watch.expired());
  step(0.25f, 4);
  EXPECT_EQ(completed, 1);  // the tween still runs its course
}

TEST_F(Lookup, NullTargetAndUnknownPropertyAreRefused) {
  EXPECT_EQ(testsupport::errorText([] { Tween::to(nullptr, 1.5f, to("x", 1)); }),
            "Cannot tween a null object. Duration: 1.5, data: null");
  // The message reports duration 0, not 0.5: the time given to a delayed call is its delay.
  EXPECT_EQ(testsupport::errorText([] { RepeatTween::delayedCall(0.5f, nullptr); }),
            "Cannot tween a null object. Duration: 0, data: null");
  // The refused calls must leave nothing scheduled: either no root timeline exists yet or it has
  // no first child.
  EXPECT_TRUE(core::Animation::_rootTimeline == nullptr || core::Animation::_rootTimeline->_first == nullptr);

  auto box = std::make_shared<Box>();
  // Creating the tween succeeds, because the property name is not looked up on the target until
  // rendering.
  Tween::to(box, 1, to("zoom", 2));
  // Thrown at the first render, out of the tween clock's step.
  EXPECT_EQ(testsupport::errorText([&] { step(); }), "Property zoom not found on tests.Box");
}

TEST_F(Lookup, AnExceptionFromACallbackLeavesTheStepWithItsText) {
  auto box = std::make_shared<Box>();
  auto v = to("x", 1);
  v->onComplete(foundation::Callback<void()>::lambda([] { throw foundation::errors::Error("boom in a callback"); }));
  Tween::to(box, 0.1f, v);
  // One step of 0.25 passes the whole 0.1 duration, so completion and its exception happen inside
  // this call.
  EXPECT_EQ(testsupport::errorText([&] { step(0.25f); }), "boom in a callback");
}
