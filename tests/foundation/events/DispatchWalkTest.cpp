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

}  // namespace
