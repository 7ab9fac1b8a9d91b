/*
 * Drives the event dispatcher with listeners that note their names in a shared list, so one vector
 * comparison shows who ran and in which order. A listener can also carry an extra action, which
 * lets a test change the registrations, stop the event or throw in the middle of a walk. The tests
 * then look at the return value, the calls made and the event's target. The rest covers event
 * text, clones and error objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/errors/Error.h"
#include "foundation/events/ErrorEvent.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventPhase.h"
#include "foundation/events/IOErrorEvent.h"

using namespace foundation::events;
using CB = EventListener;

namespace {
// The callbacks it makes hold a pointer to it, so a recorder must stay in place and alive for as
// long as they may be called.
struct Recorder {
  std::vector<std::string> calls;
  CB make(const std::string& name, std::function<void(Event&)> extra = nullptr) {
    return CB::lambda([this, name, extra](Event& e) {
      // Noted before the extra action runs, so a listener that throws still counts as called.
      calls.push_back(name);
      if (extra) extra(e);
    });
  }
};
}  // namespace

TEST(EventDispatcher, PriorityThenRegistrationOrder) {
  EventDispatcher d;
  Recorder r;
  d.addEventListener("x", r.make("A"));
  d.addEventListener("x", r.make("B"), false, 5);
  d.addEventListener("x", r.make("C"));
  Event e("x");
  EXPECT_TRUE(d.dispatchEvent(e));
  EXPECT_EQ(r.calls, (std::vector<std::string>{"B", "A", "C"}));
}

TEST(EventDispatcher, DuplicateRegistrationKeepsFirstPriority) {
  EventDispatcher d;
  Recorder r;
  CB a = r.make("A");
  d.addEventListener("x", r.make("B"), false, 1);
  d.addEventListener("x", a);
  // Had this taken effect, A at priority 10 would run before B at priority 1.
  d.addEventListener("x", a, false, 10);  // ignored
  Event e("x");
  d.dispatchEvent(e);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"B", "A"}));
}

TEST(EventDispatcher, CaptureRegistrationsSkipAtTarget) {
  EventDispatcher d;
  Recorder r;
  CB a = r.make("A");
  d.addEventListener("x", a, true);
  // The capture flag is part of a registration's identity, so the same callback is held twice
  // here.
  d.addEventListener("x", a, false);
  Event e("x");
  d.dispatchEvent(e);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A"}));
  Event cap("x");
  cap.setPhase(EventPhase::CAPTURING_PHASE);
  d.dispatchEvent(cap);
  // The list was not cleared, so 2 means the capturing event made exactly one more call.
  EXPECT_EQ(r.calls.size(), 2u);
}

TEST(EventDispatcher, AddAndRemoveDuringDispatch) {
  EventDispatcher d;
  Recorder r;
  CB late = r.make("late");
  CB victim = r.make("victim");
  // Runs while the walk is under way: the added listener waits for the next dispatch, and the
  // removed one is skipped although its turn had not yet come.
  d.addEventListener("x", r.make("first", [&](Event&) {
    d.addEventListener("x", late);
    d.removeEventListener("x", victim);
  }));
  d.addEventListener("x", victim);
  Event e("x");
  d.dispatchEvent(e);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"first"}));
  r.calls.clear();
  Event again("x");
  // "first" repeats its changes here, but adding a listener already present and removing one
  // already gone have no effect.
  d.dispatchEvent(again);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"first", "late"}));
}

TEST(EventDispatcher, StopImmediateVersusStop) {
  for (bool immediate : {true, false}) {
    EventDispatcher d;
    Recorder r;
    d.addEventListener("x", r.make("1", [immediate](Event& e) {
      immediate ? e.stopImmediatePropagation() : e.stopPropagation();
    }));
    d.addEventListener("x", r.make("2"));
    d.addEventListener("x", r.make("3"));
    Event e("x");
    EXPECT_TRUE(d.dispatchEvent(e));
    // stopPropagation lets the other listeners of this same dispatcher finish, so all three run.
    // Only the immediate form cuts the walk short. The dispatch returns true either way.
    EXPECT_EQ(r.calls.size(), immediate ? 1u : 3u);
  }
}

TEST(EventDispatcher, EmptyMapListAndWillTrigger) {
  EventDispatcher d;
  Event e("x");
  EXPECT_FALSE(d.dispatchEvent(e));
  EXPECT_EQ(e.target(), nullptr);  // untouched
  Recorder r;
  CB a = r.make("A");
  d.addEventListener("x", a);
  d.removeEventListener("x", a);
  Event e2("x");
  // Removing the last listener leaves the type known to the dispatcher, so dispatchEvent and
  // willTrigger still answer true although nobody is called. Only hasEventListener tells that the
  // list is empty.
  EXPECT_TRUE(d.dispatchEvent(e2));
  EXPECT_FALSE(d.hasEventListener("x"));
  EXPECT_TRUE(d.willTrigger("x"));
  Event other("y");
  EXPECT_FALSE(d.dispatchEvent(other));
  EXPECT_THROW(d.dispatchEvent(std::shared_ptr<Event>()), foundation::errors::Error);
}

// Dispatches of types no one listens to are turned away early: neither a
// type that looks like a listened one nor one listened to only later may
// be turned away wrongly. The asks whether one listens tell them apart alike.
TEST(EventDispatcher, OnlyListenedTypesReachListeners) {
  EventDispatcher d;
  Recorder r;
  // This type and "ayxb" share their length and their first and last characters, so a quick test
  // on those alone could not separate them.
  d.addEventListener("axxb", r.make("axxb"));
  Event alike("ayxb");
  EXPECT_FALSE(d.dispatchEvent(alike));
  EXPECT_FALSE(d.hasEventListener("ayxb"));
  EXPECT_FALSE(d.willTrigger("ayxb"));
  EXPECT_TRUE(d.hasEventListener("axxb"));
  Event late("late");
  // Asked before anyone listens, so that a negative answer kept from here would show up once
  // "late" is registered.
  EXPECT_FALSE(d.dispatchEvent(late));
  EXPECT_FALSE(d.hasEventListener("late"));
  d.addEventListener("late", r.make("late"));
  for (const char* type : {"axxb", "ayxb", "late", ""}) {
    Event e(type);
    d.dispatchEvent(e);
  }
  EXPECT_EQ(r.calls, (std::vector<std::string>{"axxb", "late"}));
  // Two listened types alike: each still reaches only its own.
  d.addEventListener("azxb", r.make("azxb"));
  r.calls.clear();
  for (const char* type : {"azxb", "ayxb", "axxb"}) {
    Event e(type);
    // Only "ayxb" has a 'y' in second place, so that one type must be refused and the other two
    // accepted.
    EXPECT_EQ(d.dispatchEvent(e), type[1] != 'y') << type;
    EXPECT_EQ(d.hasEventListener(type), type[1] != 'y') << type;
    EXPECT_EQ(d.willTrigger(type), type[1] != 'y') << type;
  }
  EXPECT_EQ(r.calls, (std::vector<std::string>{"azxb", "axxb"}));
}

TEST(EventDispatcher, TargetsAreKeptFromFirstDispatcher) {
  foundation::Object owner;
  // A dispatcher built with an owner reports that object as the target instead of itself.
  EventDispatcher first(&owner), second;
  Recorder r;
  first.addEventListener("x", r.make("a"));
  second.addEventListener("x", r.make("b"));
  Event e("x");
  first.dispatchEvent(e);
  EXPECT_EQ(e.target(), &owner);
  EXPECT_EQ(e.currentTarget(), &owner);
  second.dispatchEvent(e);
  // The second dispatcher has no owner, yet the target stays as the first one set it.
  EXPECT_EQ(e.target(), &owner);
}

TEST(EventDispatcher, ListenerExceptionStopsTheWalk) {
  EventDispatcher d;
  Recorder r;
  d.addEventListener("x", r.make("boom", [](Event&) { throw foundation::errors::Error("boom"); }));
  d.addEventListener("x", r.make("after"));
  Event e("x");
  // The exception passes out through dispatchEvent to the caller, and "after" is not reached.
  EXPECT_THROW(d.dispatchEvent(e), foundation::errors::Error);
  EXPECT_EQ(r.calls.size(), 1u);
}

TEST(Events, TextFormsAndClones) {
  IOErrorEvent io(IOErrorEvent::IO_ERROR);
  EXPECT_EQ(io.toString(), "[IOErrorEvent type=ioError bubbles=true cancelable=false text= errorID=0]");
  EXPECT_EQ(Event("a", true).toString(), "[Event type=a bubbles=true cancelable=false]");
  foundation::Object owner;
  ErrorEvent err(ErrorEvent::ERROR, false, false, "bad", 7);
  err.target(&owner);
  auto c = err.clone();
  auto* ce = dynamic_cast<ErrorEvent*>(c.get());
  // Stops the test if the clone lost its derived type, since the next lines read through this
  // pointer.
  ASSERT_NE(ce, nullptr);
  EXPECT_EQ(ce->text, "bad");
  EXPECT_EQ(ce->errorID, 7);
  // The target was set on the original before cloning; the clone carries over text and id but
  // starts without a target.
  EXPECT_EQ(ce->target(), nullptr);
  EventDispatcher d;
  EXPECT_EQ(d.toString(), "[object foundation.events.EventDispatcher");
}

TEST(Errors, MessageKeptIdDropped) {
  foundation::errors::Error e("x", 5);
  EXPECT_EQ(e.toString(), "x");
  EXPECT_STREQ(e.what(), "x");
  EXPECT_EQ(e.getStackTrace(), "");
  EXPECT_TRUE(e.errorID.isNone());
}

TEST(EventDispatcher, ListenerMayRemoveItselfWhileRunning) {
  EventDispatcher d;
  std::string seen;
  // Declared ahead of the lambda, which captures it by reference so that it can name itself for
  // removal.
  CB self;
  std::string big(64, 'x');  // captures too large for in-place storage
  self = CB::lambda([&d, &self, &seen, big](Event& e) {
    d.removeEventListener(e.type(), self);
    // By now the registration is gone as well, so the dispatch itself must keep the callable alive
    // until it returns; otherwise the next line would read a destroyed capture.
    self = CB();  // the last owner outside the dispatch goes away too
    seen = big;   // captures still alive
  });
  d.addEventListener("x", self);
  Event e("x");
  d.dispatchEvent(e);
  EXPECT_EQ(seen, big);
  EXPECT_FALSE(d.hasEventListener("x"));
}
