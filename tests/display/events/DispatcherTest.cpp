/*
 * Checks how events reach listeners: registration, bubbling through parents, stopping, and what a
 * dispatch leaves behind. Small nodes linked by parent pointers take the place of a display tree,
 * and listeners write to a list or counter that the test compares. Some events are dispatched more
 * than once or given a target beforehand, to show when a dispatch puts the earlier target back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/events/Event.h"
#include "display/events/EventDispatcher.h"

namespace {

using lumen::events::Event;
using lumen::events::EventDispatcher;
using lumen::events::EventListener;

// A dispatcher with a parent, standing in for a display object in bubbling.
class Node : public EventDispatcher {
 public:
  // The parent is a plain pointer and not owned, so the chain above a node has to be alive when a
  // bubbling dispatch from it starts.
  explicit Node(std::string name, Node* parent = nullptr) : name(std::move(name)), parent(parent) {}
  EventDispatcher* bubbleParent() const override { return parent; }
  bool isDisplayObject() const override { return true; }
  std::string name;
  Node* parent;
};

struct Recorder {
  std::vector<std::string> calls;
  void first(Event* e) { calls.push_back("first:" + name(e->currentTarget())); }
  void second(Event* e) { calls.push_back("second:" + name(e->currentTarget())); }
  static std::string name(EventDispatcher* d) { return static_cast<Node*>(d)->name; }
};

TEST(LumenDispatcher, SameListenerRegistersOnceAndAFreshBindingRemovesIt) {
  Node node("n");
  Recorder r;
  node.addEventListener("x", EventListener(&r, &Recorder::first));
  node.addEventListener("x", EventListener(&r, &Recorder::first));
  Event e("x");
  node.dispatchEvent(&e);
  EXPECT_EQ(r.calls, std::vector<std::string>{"first:n"});
  // Listeners are equal when object and method are equal, so a newly built one finds the entry
  // made earlier.
  node.removeEventListener("x", EventListener(&r, &Recorder::first));
  EXPECT_FALSE(node.hasEventListener("x"));
  node.dispatchEvent(&e);
  EXPECT_EQ(r.calls.size(), 1u);
  // Removing what is not there does nothing.
  node.removeEventListener("y", EventListener(&r, &Recorder::first));
}

TEST(LumenDispatcher, RemovalDuringDispatchStillCallsTheOldListAndAdditionsWait) {
  Node node("n");
  std::vector<std::string> calls;
  EventListener second = EventListener::lambda([&](Event*) { calls.push_back("second"); });
  EventListener late = EventListener::lambda([&](Event*) { calls.push_back("late"); });
  // The running dispatch keeps the list it started with: second still runs after its removal and
  // late does not yet. The next dispatch sees the changed list.
  EventListener first = EventListener::lambda([&](Event*) {
    calls.push_back("first");
    node.removeEventListener("x", second);
    node.addEventListener("x", late);
  });
  node.addEventListener("x", first);
  node.addEventListener("x", second);
  Event e("x");
  node.dispatchEvent(&e);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  node.removeEventListener("x", first);
  node.dispatchEvent(&e);
  EXPECT_EQ(calls, std::vector<std::string>{"late"});
}

struct BubbleCase {
  const char* name;
  int stopAt;  // 0 none, 1 stopPropagation in the parent's first listener, 2 stopImmediate there
  std::vector<std::string> expected;
};

class LumenBubbling : public ::testing::TestWithParam<BubbleCase> {};

TEST_P(LumenBubbling, WalksNearestFirstAndHonoursStops) {
  auto stage = std::make_shared<Node>("stage");
  auto grand = std::make_shared<Node>("grand", stage.get());
  auto parent = std::make_shared<Node>("parent", grand.get());
  auto child = std::make_shared<Node>("child", parent.get());
  Recorder r;
  for (Node* n : {stage.get(), grand.get(), parent.get(), child.get()}) {
    // The stopper is added before the recording listener, so it runs first. That shows the
    // difference between the modes: stopPropagation lets the parent's other listener finish,
    // stopImmediatePropagation cuts it off too.
    if (n == parent.get() && GetParam().stopAt != 0) {
      const int mode = GetParam().stopAt;
      n->addEventListener("b", EventListener::lambda([&r, mode](Event* e) {
        r.calls.push_back("stopper:parent");
        if (mode == 1) e->stopPropagation();
        if (mode == 2) e->stopImmediatePropagation();
      }));
    }
    n->addEventListener("b", EventListener(&r, &Recorder::first));
  }
  Event e("b", true);
  child->dispatchEvent(&e);
  EXPECT_EQ(r.calls, GetParam().expected);
  // The current target moves up the chain, but the target stays the node the event was dispatched
  // from.
  EXPECT_EQ(e.target(), child.get());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LumenBubbling,
    ::testing::Values(
        BubbleCase{"none", 0, {"first:child", "first:parent", "first:grand", "first:stage"}},
        BubbleCase{"stop", 1, {"first:child", "stopper:parent", "first:parent"}},
        BubbleCase{"immediate", 2, {"first:child", "stopper:parent"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LumenDispatcher, NonBubblingEventWithoutListenersKeepsItsTarget) {
  Node a("a"), b("b");
  Event e("x");
  e.setTarget(&a);
  // With no listener and no bubbling the dispatch ends without touching the target.
  b.dispatchEvent(&e);
  EXPECT_EQ(e.target(), &a);
}

TEST(LumenDispatcher, NestedDispatchOfTheSameEventRestoresTheOuterTarget) {
  Node a("a"), b("b");
  EventDispatcher* seen = nullptr;
  Event e("x");
  // The listener does nothing but has to exist: without one the inner dispatch would leave the
  // target alone, and there would be nothing to restore.
  b.addEventListener("x", EventListener::lambda([](Event*) {}));
  a.addEventListener("x", EventListener::lambda([&](Event* ev) {
    b.dispatchEvent(ev);
    seen = ev->target();
  }));
  a.dispatchEvent(&e);
  EXPECT_EQ(seen, &a);
}

TEST(LumenDispatcher, AThrowingListenerRestoresTargetAndReturnsTheBubbleChain) {
  auto root = std::make_shared<Node>("root");
  auto child = std::make_shared<Node>("child", root.get());
  Node other("other");
  root->addEventListener("b", EventListener::lambda([](Event*) { throw std::runtime_error("boom"); }));
  // Warm the chain queue, so the count below is stable.
  { Event warm("none", true); child->dispatchEvent(&warm); }
  const std::size_t chains = EventDispatcher::freeBubbleChains();
  Event e("b", true);
  e.setTarget(&other);
  // The child has no listener for this type, so the walk reaches the root, where the throw unwinds
  // through the dispatch. Both the old target and the borrowed chain must be given back on that
  // path.
  EXPECT_THROW(child->dispatchEvent(&e), std::runtime_error);
  EXPECT_EQ(e.target(), &other);
  EXPECT_EQ(EventDispatcher::freeBubbleChains(), chains);
  // The next dispatch works.
  int calls = 0;
  child->addEventListener("c", EventListener::lambda([&](Event*) { ++calls; }));
  Event c("c", true);
  child->dispatchEvent(&c);
  EXPECT_EQ(calls, 1);
}

TEST(LumenDispatcher, ListenerThatFreesAnAncestorEndsTheWalkSafely) {
  auto root = std::make_shared<Node>("root");
  auto child = std::make_shared<Node>("child", root.get());
  int rootCalls = 0;
  root->addEventListener("b", EventListener::lambda([&](Event*) { ++rootCalls; }));
  // This drops the test's only reference to the root, yet the root's listener must still run. The
  // child's plain parent pointer cannot be relied on afterwards, so no further bubbling dispatch
  // may start from it.
  child->addEventListener("b", EventListener::lambda([&](Event*) { root.reset(); }));
  Event e("b", true);
  child->dispatchEvent(&e);
  EXPECT_EQ(rootCalls, 1);  // the chain was fixed before listeners ran
}

TEST(LumenEvents, PoolAndTextForms) {
  Node node("n");
  int calls = 0;
  node.addEventListener("p", EventListener::lambda([&](Event* e) {
    ++calls;
    EXPECT_EQ(e->data().toString(), "7");
  }));
  const std::size_t before = Event::poolSize();
  node.dispatchEventWith("p", false, 7);
  EXPECT_EQ(calls, 1);
  // An empty pool makes a new event and ends up holding it, so the size goes from 0 to 1;
  // otherwise one is taken and put back, and the size is unchanged.
  EXPECT_EQ(Event::poolSize(), before == 0 ? 1u : before);
  // Without listeners a non-bubbling dispatch does not even take an event.
  node.dispatchEventWith("nobody");
  auto e = Event::fromPool("q", true, 3);
  EXPECT_EQ(e->type(), "q");
  EXPECT_TRUE(e->bubbles());
  EXPECT_EQ(e->target(), nullptr);
  EXPECT_EQ(e->toString(), "EVent !");
  Event::toPool(e);
}

}  // namespace
