/*
 * Drives a Lifecycle through initialize, suspend, resume and destroy and compares the order in
 * which handlers, events and callbacks arrive. The fixture appends handler names, event types and
 * callback arguments to one shared log, so a single vector comparison checks the order across all
 * three. Errors take one of two ways, a throw or an ERROR event, depending on whether the target
 * has a listener for that event. For this reason the tests check the throwing case before they add
 * an ERROR listener. The last test builds a Lifecycle on a target that cannot dispatch and listens
 * on the lifecycle itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/errors/Error.h"
#include "foundation/events/EventDispatcher.h"
#include "mvc/framework/api/LifecycleError.h"
#include "mvc/framework/api/LifecycleEvent.h"
#include "mvc/framework/impl/Lifecycle.h"

using foundation::events::Event;
using foundation::events::EventListener;
using mvc::framework::api::ErrorPtr;
using mvc::framework::api::Handler;
using mvc::framework::api::LifecycleEvent;
using mvc::framework::impl::Lifecycle;

namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  foundation::events::EventDispatcher target;
  // Takes the address of target, so target must stay declared above it: it is then built first and
  // destroyed last.
  Lifecycle lifecycle{&target};
  std::vector<std::string> log;

  Handler rec(const std::string& name) {
    return Handler::lambda([this, name] { log.push_back(name); });
  }
  void listen(const std::string& type) {
    target.addEventListener(type, EventListener::lambda([this, type](Event&) {
      // The state is read when the event fires, so the log proves that it had already changed by
      // then.
      log.push_back(type == LifecycleEvent::STATE_CHANGE ? "state:" + lifecycle.state() : type);
    }));
  }
  mvc::framework::api::LifecycleCallback callback(const std::string& name) {
    return [this, name](const ErrorPtr& error, const std::string& transition) {
      // A null error leaves its place empty: success on initialize logs as cb(,preInitialize).
      log.push_back(name + "(" + (error ? error->toString() : "") + "," + transition + ")");
    };
  }
};

}  // namespace

TEST_F(LifecycleTest, InitializationRunsEverythingInOrder) {
  for (auto type : {LifecycleEvent::STATE_CHANGE, LifecycleEvent::PRE_INITIALIZE, LifecycleEvent::INITIALIZE,
                    LifecycleEvent::POST_INITIALIZE})
    listen(type);
  lifecycle.beforeInitializing(rec("before1")).beforeInitializing(rec("before2"));
  lifecycle.whenInitializing(rec("when")).afterInitializing(rec("after"));
  lifecycle.initialize(callback("cb"));
  // The state becomes initializing before the first before handler runs. The callback comes after
  // the switch to active but ahead of postInitialize and the after handlers.
  EXPECT_EQ(log, (std::vector<std::string>{"state:initializing", "before1", "before2", "preInitialize",
                                           "initialize", "when", "state:active", "cb(,preInitialize)",
                                           "postInitialize", "after"}));
  EXPECT_TRUE(lifecycle.active());
  EXPECT_TRUE(lifecycle.initialized());

  log.clear();
  // The lifecycle is already active, so the callback is answered without events, state changes or
  // handlers.
  lifecycle.initialize(callback("again"));
  EXPECT_EQ(log, (std::vector<std::string>{"again(,preInitialize)"}));
}

TEST_F(LifecycleTest, InvalidTransitionThrowsOrGoesToErrorListener) {
  try {
    // Nothing listens for ERROR yet, so the invalid transition is thrown. LifecycleError has its
    // own catch to tell it apart from the plain Error wanted here.
    lifecycle.destroy();
    FAIL() << "expected an error";
  } catch (const mvc::framework::api::LifecycleError&) {
    FAIL() << "a plain Error was expected";
  } catch (const foundation::errors::Error& e) {
    EXPECT_STREQ(e.what(), "Invalid transition");
  }

  ErrorPtr seen;
  target.addEventListener(LifecycleEvent::ERROR,
                          EventListener::lambda([&](Event& e) { seen = static_cast<LifecycleEvent&>(e).error(); }));
  // With a listener in place the same call returns normally. The error reaches both the listener
  // and the callback, and the state stays uninitialized.
  lifecycle.destroy(callback("cb"));
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->toString(), "Invalid transition");
  EXPECT_EQ(log, (std::vector<std::string>{"cb(Invalid transition,preDestroy)"}));
  EXPECT_TRUE(lifecycle.uninitialized());
}

TEST_F(LifecycleTest, LateHandlersAreReported) {
  // Registering a when handler from inside a before handler is still in time, because the when
  // phase has not started.
  lifecycle.beforeInitializing(Handler::lambda([this] { lifecycle.whenInitializing(rec("late when")); }));
  lifecycle.initialize();
  EXPECT_EQ(log, (std::vector<std::string>{"late when"}));

  // The lifecycle is active now, so all three initialize phases have passed and each registration
  // must throw.
  for (auto reg : {&Lifecycle::beforeInitializing, &Lifecycle::whenInitializing, &Lifecycle::afterInitializing}) {
    try {
      (lifecycle.*reg)(rec("never"));
      FAIL() << "expected a late handler error";
    } catch (const mvc::framework::api::LifecycleError& e) {
      EXPECT_STREQ(e.what(), "Handler added late and will never fire");
    }
  }
  // Suspend and destroy registrations are never late.
  lifecycle.whenSuspending(rec("s")).beforeDestroying(rec("d"));

  int errors = 0;
  target.addEventListener(LifecycleEvent::ERROR, EventListener::lambda([&](Event&) { ++errors; }));
  // The same late registration that threw above is now reported as one event, because a listener
  // exists.
  lifecycle.afterInitializing(rec("never"));
  EXPECT_EQ(errors, 1);
}

TEST_F(LifecycleTest, DestructionRunsHandlersFromTheLatestBack) {
  lifecycle.beforeInitializing(rec("bi A")).beforeInitializing(rec("bi B"));
  lifecycle.beforeDestroying(rec("bd A")).beforeDestroying(rec("bd B"));
  lifecycle.whenDestroying(rec("wd A")).whenDestroying(rec("wd B"));
  lifecycle.afterDestroying(rec("ad A")).afterDestroying(rec("ad B"));
  lifecycle.initialize();
  lifecycle.destroy();
  // Only the handlers within a phase are reversed; the phases still run as before, when, after.
  // Initialization keeps the order of registration.
  EXPECT_EQ(log, (std::vector<std::string>{"bi A", "bi B", "bd B", "bd A", "wd B", "wd A", "ad B", "ad A"}));
  EXPECT_TRUE(lifecycle.destroyed());
  // Once wrappers took themselves off.
  EXPECT_FALSE(target.hasEventListener(LifecycleEvent::DESTROY));
  EXPECT_FALSE(target.hasEventListener(LifecycleEvent::POST_DESTROY));
}

TEST_F(LifecycleTest, SuspendHandlersStayAndInitializeHandlersRunOnce) {
  lifecycle.whenInitializing(rec("wi"));
  lifecycle.whenSuspending(rec("ws")).afterResuming(rec("ar"));
  lifecycle.initialize();
  for (int i = 0; i < 2; ++i) {
    lifecycle.suspend();
    EXPECT_TRUE(lifecycle.suspended());
    lifecycle.resume();
  }
  // Two rounds of suspend and resume repeat ws and ar, while wi appears once and leaves no
  // listener behind.
  EXPECT_EQ(log, (std::vector<std::string>{"wi", "ws", "ar", "ws", "ar"}));
  EXPECT_FALSE(target.hasEventListener(LifecycleEvent::INITIALIZE));
}

TEST_F(LifecycleTest, FailingBeforeHandlerLeavesTheTransitionUnderWay) {
  lifecycle.beforeInitializing(Handler::lambda([] { throw foundation::errors::Error("boom"); }));
  EXPECT_THROW(lifecycle.initialize(callback("first")), foundation::errors::Error);
  EXPECT_EQ(lifecycle.state(), "initializing");
  // The stuck transition never finishes, so neither callback is called and the log stays empty.
  lifecycle.initialize(callback("second"));  // queued behind the stuck one
  EXPECT_TRUE(log.empty());
  EXPECT_THROW(lifecycle.suspend(), foundation::errors::Error);
}

TEST(LifecycleOwnDispatcherTest, TargetThatIsNoDispatcherGetsOne) {
  foundation::Object plain;
  Lifecycle lifecycle(&plain);
  int posts = 0;
  lifecycle.addEventListener(LifecycleEvent::POST_INITIALIZE, EventListener::lambda([&](Event& e) {
                               ++posts;
                               EXPECT_EQ(e.target(), &lifecycle);
                             }));
  lifecycle.afterDestroying(Handler::lambda([&] { ++posts; }));
  lifecycle.initialize();
  lifecycle.destroy();
  // One count comes from the postInitialize listener and one from the afterDestroying handler.
  EXPECT_EQ(posts, 2);
  EXPECT_EQ(lifecycle.target(), &plain);
  // The once wrapper took itself off the lifecycle's own dispatcher.
  EXPECT_FALSE(lifecycle.hasEventListener(LifecycleEvent::POST_DESTROY));
}
