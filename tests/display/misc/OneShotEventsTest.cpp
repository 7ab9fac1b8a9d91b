/*
 * Checks callbacks that are registered for one event of a dispatcher and forgotten once it has
 * fired. E::once stores the callback in a record per dispatcher and event type and makes sure the
 * dispatcher has a listener; the event runs the record's callbacks, after which record and
 * listener are gone. The unTrigger calls remove registrations early, without running them. The
 * last test drives such a record, EventData, directly and without a dispatcher.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/misc/E.h"
#include "display/events/Event.h"
#include "display/events/EventDispatcher.h"

using lumen::events::Event;
using lumen::events::EventDispatcher;
using vantrel::misc::E;
using vantrel::misc::EventData;

namespace {

// Logs which callbacks ran and in what order. The callbacks are bound to this object, so it must
// outlive their registrations. Two made from the same recorder and method count as equal, which
// lets a freshly made one remove an earlier one.
struct Recorder {
  std::vector<std::string> calls;
  void a() { calls.push_back("A"); }
  void b() { calls.push_back("B"); }
  foundation::Callback<void()> cbA() { return foundation::Callback<void()>(this, &Recorder::a); }
  foundation::Callback<void()> cbB() { return foundation::Callback<void()>(this, &Recorder::b); }
};

void fire(EventDispatcher& d, const char* type) {
  d.dispatchEventWith(type);
}

class OneShotEvents : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so whatever a test left registered is dropped while
  // dispatcher and recorder still exist.
  void TearDown() override { E::unTrigger(&dispatcher); }
  EventDispatcher dispatcher;
  Recorder r;
};

}  // namespace

TEST_F(OneShotEvents, CallbacksRunOnceInOrderAtTheNextEvent) {
  E::once(&dispatcher, "complete", r.cbA());
  E::once(&dispatcher, "complete", r.cbB());
  E::once(&dispatcher, "complete", r.cbA());  // twice: called twice
  EXPECT_TRUE(dispatcher.hasEventListener("complete"));
  fire(dispatcher, "complete");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B", "A"}));
  EXPECT_FALSE(dispatcher.hasEventListener("complete"));
  EXPECT_EQ(E::getData(&dispatcher, "complete"), nullptr);
  fire(dispatcher, "complete");
  // The second event finds no listener, so the count stays at the three calls of the first.
  EXPECT_EQ(r.calls.size(), 3u);
}

TEST_F(OneShotEvents, TypesOfOneDispatcherAreApart) {
  E::once(&dispatcher, "complete", r.cbA());
  E::once(&dispatcher, "loopComplete", r.cbB());
  fire(dispatcher, "complete");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A"}));
  // An assertion rather than an expectation, because the next line dereferences the record.
  ASSERT_NE(E::getData(&dispatcher, "loopComplete"), nullptr);
  EXPECT_EQ(E::getData(&dispatcher, "loopComplete")->callbackCount(), 1u);
  fire(dispatcher, "loopComplete");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(OneShotEvents, UnTriggerForgetsEverythingWithoutCalling) {
  E::once(&dispatcher, "complete", r.cbA());
  E::once(&dispatcher, "loopComplete", r.cbB());
  // Without an event type this clears both types of the dispatcher in one call.
  E::unTrigger(&dispatcher);
  fire(dispatcher, "complete");
  fire(dispatcher, "loopComplete");
  EXPECT_TRUE(r.calls.empty());
  EXPECT_EQ(E::getData(&dispatcher, "complete"), nullptr);
  EXPECT_FALSE(dispatcher.hasEventListener("complete"));
}

TEST_F(OneShotEvents, UnTriggerEventAnswersWhetherTheTypeWasRegistered) {
  EventDispatcher never;
  // A dispatcher that was never registered is answered with false, not an error; so is an
  // unregistered type on a known dispatcher.
  EXPECT_FALSE(E::unTriggerEvent(&never, "complete"));
  E::once(&dispatcher, "complete", r.cbA());
  EXPECT_FALSE(E::unTriggerEvent(&dispatcher, "other"));
  EXPECT_TRUE(E::unTriggerEvent(&dispatcher, "complete"));
  EXPECT_FALSE(dispatcher.hasEventListener("complete"));
  fire(dispatcher, "complete");
  EXPECT_TRUE(r.calls.empty());
}

// Removing one callback keeps the listener while others of the pair remain.
TEST_F(OneShotEvents, RemovingOneCallbackLeavesTheOthersListening) {
  E::once(&dispatcher, "complete", r.cbA());
  E::once(&dispatcher, "complete", r.cbB());
  EXPECT_TRUE(E::unTriggerEvent(&dispatcher, "complete", r.cbA()));  // a callback made afresh
  EXPECT_TRUE(dispatcher.hasEventListener("complete"));
  fire(dispatcher, "complete");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"B"}));
  // With the last one the registration and its listener go.
  E::once(&dispatcher, "complete", r.cbA());
  EXPECT_TRUE(E::unTriggerEvent(&dispatcher, "complete", r.cbA()));
  EXPECT_FALSE(dispatcher.hasEventListener("complete"));
  EXPECT_EQ(E::getData(&dispatcher, "complete"), nullptr);
  // After the record has been removed completely, the same pair can be registered from scratch.
  // Only B is added to the log, so the removed A did not linger.
  E::once(&dispatcher, "complete", r.cbB());
  fire(dispatcher, "complete");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"B", "B"}));
}

TEST_F(OneShotEvents, ACallbackRegisteringThePairAgainWaitsForTheNextEvent) {
  int again = 0;
  auto later = foundation::Callback<void()>::lambda([&] { ++again; });
  // The outer callback registers while its own event is being handled. If the running pass picked
  // up the new entry, again would be 1 after the first event; if the cleanup of that pass wiped
  // it, the second event would leave it at 0.
  E::once(&dispatcher, "complete", foundation::Callback<void()>::lambda([&] { E::once(&dispatcher, "complete", later); }));
  fire(dispatcher, "complete");
  EXPECT_EQ(again, 0);
  fire(dispatcher, "complete");
  EXPECT_EQ(again, 1);
}

TEST(EventDataRecord, CallAllWalksTheListAsItStoodWhenThePassStarted) {
  std::vector<std::string> calls;
  EventData data("complete", lumen::events::EventListener(&E::onEvent));
  data.callAll();  // empty: nothing
  auto late = foundation::Callback<void()>::lambda([&] { calls.push_back("late"); });
  auto second = foundation::Callback<void()>::lambda([&] { calls.push_back("second"); });
  // Changes the list in the middle of the pass. The pass still calls second, though it has just
  // been removed, and does not call late, though it has just been added; the changes show only in
  // the list that remains.
  auto first = foundation::Callback<void()>::lambda([&] {
    calls.push_back("first");
    data.addCallback(late);
    data.removeCallback(second);
  });
  data.addCallback(first);
  data.addCallback(second);
  data.removeCallback(late);  // not in the list: nothing
  EXPECT_EQ(data.callbackCount(), 2u);
  data.callAll();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(data.callbackCount(), 2u);  // first and late
  EXPECT_EQ(data.pType(), "complete");
  data.removeAll();
  EXPECT_EQ(data.callbackCount(), 0u);
}
