#include "TweenFixture.h"
#include "display/game/Delayed.h"
#include "display/tween/IdleBlocks.h"
#include "display/tween/OwnedCall.h"
#include "display/tween/TweenTimeline.h"
#include "foundation/memory/Recycler.h"
#include "support/CountingAllocator.h"

using namespace tween;
using testsupport::allocations;
using tweentest::Box;

class TweenAllocation : public tweentest::TweenTest {};

// Warm frames of running tweens, a timeline, completions, delayed calls that
// fire and the garbage pass allocate nothing.
TEST_F(TweenAllocation, WarmFramesAllocateNothing) {
  std::vector<std::shared_ptr<Box>> boxes;
  for (int i = 0; i < 300; ++i) {
    boxes.push_back(std::make_shared<Box>());
    auto v = repeatTo("x", 100, i % 3 == 0 ? -1 : 0, true);
    v->prop("progress", 5).onUpdate(foundation::Callback<void()>::lambda([] {}));
    RepeatTween::to(boxes.back(), 0.5f + static_cast<float>(i % 7), v);
  }
  auto tl = TweenTimeline::create();
  // Side by side: a tween builds its property records when it starts, so
  // every one has started before the measured frames.
  for (int i = 0; i < 10; ++i) tl->insert(Tween::to(boxes[static_cast<std::size_t>(i)], 0.3f + 0.2f * i, to("y", 5)));
  int fired = 0;
  auto count = foundation::Callback<void()>::lambda([&] { ++fired; });
  for (int i = 0; i < 50; ++i) RepeatTween::delayedCall(0.02f * static_cast<float>(i), count);
  step(0.016f, 3);
  const long before = allocations.load();
  step(0.016f, 120);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(fired, 50);
}

// Kills and looks that find no tween to kill copy no list: an object without
// tweens (every disposed display object is asked), a target whose tweens are
// all killed, a timer stopped that no longer runs.
TEST_F(TweenAllocation, LooksAndKillsThatFindNothingAllocateNothing) {
  auto idle = std::make_shared<Box>();
  auto done = std::make_shared<Box>();
  auto busy = std::make_shared<Box>();
  Tween::to(done, 100, to("x", 1))->kill();
  auto running = Tween::to(busy, 100, to("x", 1));
  auto count = foundation::Callback<void()>::lambda([] {});
  RepeatTween::delayedCall(1, count)->kill();
  const TweenTarget idleKey(idle), doneKey(done), callKey(count);
  Tween::killTweensOf(idleKey);  // the first look adds the target's empty list
  step(0.016f);
  const long before = allocations.load();
  for (const TweenTarget* key : {&idleKey, &doneKey, &callKey}) {
    Tween::killTweensOf(*key);
    EXPECT_TRUE(Tween::getTweensOf(*key).empty());
    EXPECT_FALSE(RepeatTween::isTweening(*key));
  }
  EXPECT_EQ(allocations.load() - before, 0);
  // A kill that finds one still kills it.
  EXPECT_TRUE(RepeatTween::isTweening(busy));
  Tween::killTweensOf(busy);
  EXPECT_TRUE(running->_gc);
  EXPECT_FALSE(RepeatTween::isTweening(busy));
}

namespace {
struct Ticker {
  int ticks = 0;
  void tick() { ++ticks; }
  void add(int n) { ticks += n; }
};
}  // namespace

// A kill by callback only borrows the callback as its key: a kill with one
// kept by its owner that finds nothing allocates nothing, and the entry a
// kill leaves holds a callback of its own (the one it was asked with is gone
// by the time later calls are filed under it).
TEST_F(TweenAllocation, KillsByCallbackBorrowTheirKey) {
  Ticker ticker;
  {
    const foundation::Callback<void()> gone(&ticker, &Ticker::tick);
    RepeatTween::killDelayedCallsTo(gone);
    RepeatTween::killDelayedCallsTo1<int>(foundation::Callback<void(int)>(&ticker, &Ticker::add));
  }
  const foundation::Callback<void()> tick(&ticker, &Ticker::tick);
  const foundation::Callback<void(int)> add(&ticker, &Ticker::add);
  RepeatTween::delayedCall(0.05f, tick);
  RepeatTween::delayedCall1<int>(0.05f, add, 10);
  step(0.016f);
  RepeatTween::killDelayedCallsTo(foundation::Callback<void()>(&ticker, &Ticker::tick));
  RepeatTween::killDelayedCallsTo1<int>(add);
  step(0.016f, 10);
  EXPECT_EQ(ticker.ticks, 0);
  const long before = allocations.load();
  RepeatTween::killDelayedCallsTo(tick);
  RepeatTween::killDelayedCallsTo1<int>(add);
  EXPECT_EQ(allocations.load() - before, 0);
  // The same method under another signature is another key.
  RepeatTween::delayedCall1<int>(0, add, 3);
  RepeatTween::killDelayedCallsTo(tick);
  step(0.016f, 2);
  EXPECT_EQ(ticker.ticks, 3);
}

// A kill holds the first few tweens it finds apart without a list and the
// rest in one: a target with more of them loses every one, the last
// registered first.
TEST_F(TweenAllocation, KillsOfManyTweensKillEveryOne) {
  auto many = std::make_shared<Box>();
  std::vector<TweenPtr> tweens;
  for (int i = 0; i < 6; ++i) tweens.push_back(Tween::to(many, 100, to(i % 2 ? "x" : "y", 1)));
  step(0.016f);
  Tween::killTweensOf(many);
  for (const TweenPtr& tw : tweens) EXPECT_TRUE(tw->_gc);
  EXPECT_FALSE(RepeatTween::isTweening(many));
  EXPECT_TRUE(Tween::getTweensOf(many).empty());
}

// What a warm level makes again and again takes recycled blocks: a tween
// with its settings, its property records and its lookup list, and an owned
// call made afresh (each level's idle timers and effects make theirs).
TEST_F(TweenAllocation, TweensAndOwnedCallsMadeAgainAllocateNothing) {
  auto box = std::make_shared<Box>();
  int fired = 0;
  auto cycle = [&](float x) {
    auto v = foundation::memory::makeRecycled<TweenVars>();
    v->prop("x", x).prop("y", -x).ease(easing::Linear::easeNone);
    Tween::to(box, 0.05f, v);
    auto call = OwnedCall::create(foundation::Callback<void()>::lambda([&fired] { ++fired; }));
    call->start(0.02f);
    step(0.016f, 70);  // past the tween's end and a garbage pass
  };
  cycle(1);
  cycle(2);
  const long before = allocations.load();
  cycle(3);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(box->x, 3);
  EXPECT_EQ(box->y, -3);
  EXPECT_EQ(fired, 3);
}

// An animation that left its list outside a step is let go of at the end of
// the next one: that first release of the process finds its room made.
TEST_F(TweenAllocation, TheFirstReleaseOfWhatLeftOutsideAStepAllocatesNothing) {
  auto box = std::make_shared<Box>();
  auto tw = Tween::to(box, 100, to("x", 1));
  step(0.016f);
  tw->kill();
  const long before = allocations.load();
  step(0.016f);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(tw->timeline, nullptr);
}

// A level's first busy move: more timelines and settings records (an end
// value and a callback each) alive at once than any move before, each made
// on a block its set-up kept idle.
TEST_F(TweenAllocation, TheFirstBusyMovesTimelinesAndSettingsTakeTheBlocksKeptAtTheSetUp) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  constexpr std::size_t COUNT = 48;
  auto count = foundation::Callback<void()>::lambda([] {});
  std::vector<std::shared_ptr<TweenTimeline>> timelines;
  std::vector<std::shared_ptr<TweenVars>> settings;
  timelines.reserve(COUNT);
  settings.reserve(COUNT);
  // The clock's own set-up, once.
  TweenTimeline::create();
  step(0.016f, 70);
  tween::keepIdleBlocks(COUNT);
  const long before = allocations.load();
  for (std::size_t i = 0; i < COUNT; ++i) {
    timelines.push_back(TweenTimeline::create());
    settings.push_back(foundation::memory::makeRecycled<TweenVars>());
    settings.back()->prop("x", static_cast<float>(i)).onUpdate(count);
  }
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_EQ(settings.back()->propsList()->size(), 1u);
}

// An owner made before play (a board's set-up) has its first call made with
// it: its first wait, which may come in a move, takes that call.
TEST_F(TweenAllocation, AnOwnersFirstWaitTakesTheCallMadeWithTheOwner) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer build starts an engine delayed call beside each owned call";
#endif
  int fired = 0;
  // The clock's own set-up, once.
  TweenTimeline::create();
  step(0.016f);
  vantrel::game::Delayed::Owned owned(foundation::Callback<void()>::lambda([&fired] { ++fired; }));
  const long before = allocations.load();
  owned.call(0.05f);
  EXPECT_EQ(allocations.load() - before, 0);
  step(0.1f);
  EXPECT_EQ(fired, 1);
}
