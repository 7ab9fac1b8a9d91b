// A dispatch walks the listener list as it was when the dispatch began,
// without copying it: whatever changes the list meanwhile (nested
// dispatches, re-sorting, the dispatcher's own end) leaves that walk alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "support/CountingAllocator.h"

using namespace foundation::events;

namespace {

struct Calls {
  std::vector<std::string> names;
  EventListener make(const std::string& name, std::function<void(Event&)> extra = nullptr) {
    return EventListener::lambda([this, name, extra](Event& e) {
      names.push_back(name);
      if (extra) extra(e);
    });
  }
};

TEST(DispatchWalk, AnUnchangedListIsWalkedWithoutAllocating) {
  EventDispatcher d;
  int calls = 0;
  for (int i = 0; i < 4; ++i) d.addEventListener("tick", EventListener::lambda([&calls](Event&) { ++calls; }), false, i);
  Event tick("tick");
  d.dispatchEvent(tick);
  const long before = testsupport::allocations.load();
  for (int i = 0; i < 10; ++i) d.dispatchEvent(tick);
  EXPECT_EQ(testsupport::allocations.load() - before, 0);
  EXPECT_EQ(calls, 44);
}

// Changes made inside a nested dispatch of the same type reach neither walk
// that is under way, only the next dispatch.
TEST(DispatchWalk, ChangesInsideANestedDispatchWaitForTheNextOne) {
  EventDispatcher d;
  Calls c;
  EventListener late = c.make("late");
  EventListener urgent = c.make("urgent");
  EventListener last = c.make("last");
  int depth = 0;
  d.addEventListener("x", c.make("outer", [&](Event&) {
    if (depth++ > 0) return;
    Event inner("x");
    d.dispatchEvent(inner);
  }));
  d.addEventListener("x", c.make("middle", [&](Event&) {
    if (depth != 2) return;
    // Inside the nested walk: add one at the end, one that sorts first,
    // and take away the one still ahead of both walks.
    d.addEventListener("x", late);
    d.addEventListener("x", urgent, false, 5);
    d.removeEventListener("x", last);
  }));
  d.addEventListener("x", last);
  Event e("x");
  d.dispatchEvent(e);
  EXPECT_EQ(c.names, (std::vector<std::string>{"outer", "outer", "middle", "middle"}));
  c.names.clear();
  Event again("x");
  d.dispatchEvent(again);
  EXPECT_EQ(c.names, (std::vector<std::string>{"urgent", "outer", "middle", "late"}));
}

TEST(DispatchWalk, ADispatcherDestroyedByItsListenerFinishesTheWalk) {
  auto d = std::make_unique<EventDispatcher>();
  Calls c;
  d->addEventListener("x", c.make("first", [&d](Event&) { d.reset(); }));
  d->addEventListener("x", c.make("second"));
  Event e("x");
  EXPECT_TRUE(d->dispatchEvent(e));
  EXPECT_EQ(c.names, (std::vector<std::string>{"first", "second"}));
}

// Removing and adding back the same callback during the walk: the walk
// skips the removed registration and does not call the new one.
TEST(DispatchWalk, AListenerRemovedAndAddedAgainRunsFromTheNextDispatch) {
  EventDispatcher d;
  Calls c;
  EventListener second = c.make("second");
  bool once = false;
  d.addEventListener("x", c.make("first", [&](Event&) {
    if (std::exchange(once, true)) return;
    d.removeEventListener("x", second);
    d.addEventListener("x", second);
  }));
  d.addEventListener("x", second);
  Event e("x");
  d.dispatchEvent(e);
  EXPECT_EQ(c.names, (std::vector<std::string>{"first"}));
  c.names.clear();
  d.dispatchEvent(e);
  EXPECT_EQ(c.names, (std::vector<std::string>{"first", "second"}));
}

// A state that listens only while it lasts: it adds its listener, and takes
// it away again either outside any dispatch or from inside a dispatch of the
// same type (which copies the list the walk holds). Once a first round has
// run, every later round allocates nothing. The type is past the short-string
// room, as the game's are.
const std::string LONG_TYPE = "a_long_type_name";

struct Lasting {
  EventDispatcher& d;
  Event& tick;
  bool removeWhileCalled;
  int calls = 0;
  void onTick(Event&) {
    ++calls;
    if (removeWhileCalled) d.removeEventListener(LONG_TYPE, EventListener(this, &Lasting::onTick));
  }
  void round() {
    d.addEventListener(LONG_TYPE, EventListener(this, &Lasting::onTick));
    d.dispatchEvent(tick);
    if (!removeWhileCalled) d.removeEventListener(LONG_TYPE, EventListener(this, &Lasting::onTick));
  }
};

TEST(DispatchWalk, AListenerAddedAndRemovedEachRoundAllocatesNothingWarm) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the recycler hands every block to the heap under the sanitizer";
#endif
  for (const bool whileCalled : {false, true}) {
    SCOPED_TRACE(whileCalled ? "removed while called" : "removed after the dispatch");
    EventDispatcher d;
    // Another listener of the type, so the list is not emptied each round.
    int others = 0;
    d.addEventListener(LONG_TYPE, EventListener::lambda([&others](Event&) { ++others; }));
    Event tick(LONG_TYPE);
    Lasting state{d, tick, whileCalled};
    state.round();
    const long before = testsupport::allocations.load();
    for (int i = 0; i < 5; ++i) state.round();
    EXPECT_EQ(testsupport::allocations.load() - before, 0);
    // Each round's listener was gone by the next round.
    d.dispatchEvent(tick);
    EXPECT_EQ(state.calls, 6);
    EXPECT_EQ(others, 7);
  }
}

}  // namespace
