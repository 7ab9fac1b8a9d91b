/*
 * Takes a Context through its life: installing extensions, queuing and running configurations,
 * linking parents and children, pinning objects, and destruction. The helper classes report
 * through static members or a global log pointer, because a context creates some of them by class
 * and the test never holds those instances. Static state outlives a test, so counters are set back
 * before they are compared. Several tests release contexts in a chosen order, with or without
 * destroy(), and then check which links, mappings and listeners are left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/events/Event.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "mvc/framework/api/IConfig.h"
#include "mvc/framework/api/IExtension.h"
#include "mvc/framework/api/LifecycleEvent.h"
#include "mvc/framework/api/PinEvent.h"
#include "mvc/framework/impl/Context.h"
#include "mvc/framework/impl/MvcInjector.h"

using foundation::Value;
using foundation::events::Event;
using foundation::events::EventListener;
using inject::reflection::classOf;
using mvc::framework::api::Handler;
using mvc::framework::api::IContext;
using mvc::framework::api::IInjector;
using mvc::framework::api::LifecycleEvent;
using mvc::framework::api::PinEvent;
using mvc::framework::impl::Context;

namespace {

// Points to a vector that is local to a test, so that test sets it back to null before the vector
// dies. With null, configurations log nothing.
std::vector<std::string>* gLog = nullptr;

struct QueuedConfig : foundation::Object, mvc::framework::api::IConfig {
  void configure() override {
    // Logs the state at the time of the call, which tells a queued configuration ("initializing")
    // from one that ran at once ("active").
    if (gLog) gLog->push_back("configure " + (context ? context->state() : std::string("no context")));
  }
  std::shared_ptr<IContext> context;
};
INJECT_EXTERNAL_CLASS(QueuedConfig, "tests.mvc.QueuedConfig", nullptr,
                      R"({"vars":[{"name":"context","metadata":[{"name":"I","value":[]}],"type":"mvc.framework.api.IContext"}]})")
    .ctor<>()
    .field("context", &QueuedConfig::context);

// Created through the injector, but not a configuration.
struct NotAConfig : foundation::Object {
  // Counts in the constructor because creation is all there is to observe: the class has no member
  // that a context could call.
  NotAConfig() { ++created; }
  static inline int created = 0;
};
INJECT_EXTERNAL_CLASS(NotAConfig, "tests.mvc.NotAConfig", nullptr, nullptr).ctor<>();

struct TeardownProbe : foundation::Object, mvc::framework::api::IExtension {
  void extend(IContext& context) override {
    ++extended;
    auto* c = &context;
    // The context stores this handler, so a shared pointer in it would make the context own
    // itself. A plain pointer is enough, as the handler runs while the context is being destroyed
    // and still exists.
    context.afterDestroying(Handler::lambda([c] {
      // Extensions' after-destroying handlers run before the context's teardown.
      mappedAtDestroy = c->injector()->hasDirectMapping(classOf<IContext>());
    }));
  }
  static inline int extended = 0;
  static inline bool mappedAtDestroy = false;
};
INJECT_EXTERNAL_CLASS(TeardownProbe, "tests.mvc.TeardownProbe", nullptr, nullptr).ctor<>();

// An extension reached through its "extend" member only.
struct DuckExtension : foundation::Object {
  // There is no interface to receive a typed context, so it comes wrapped in a Value. Plain
  // addresses are kept for comparison only and do not prolong the life of a context.
  void extend(Value context) { contexts.push_back(context.as<Context>().get()); }
  static inline std::vector<Context*> contexts;
};
INJECT_EXTERNAL_CLASS(DuckExtension, "tests.mvc.DuckExtension", nullptr, nullptr)
    .ctor<>()
    .method("extend", &DuckExtension::extend);

}  // namespace

TEST(ContextTest, MapsItselfAndItsInjectorWithoutOwningCycles) {
  std::weak_ptr<Context> weak;
  {
    auto context = std::make_shared<Context>();
    weak = context;
    context->install<TeardownProbe>();
    EXPECT_EQ(context->injector()->getInstance<IContext>().get(), static_cast<IContext*>(context.get()));
    EXPECT_EQ(context->injector()->getInstance<IInjector>().get(),
              static_cast<IInjector*>(context->injector().get()));
    context->initialize();
    EXPECT_TRUE(context->active());
  }
  // The context was initialized but not destroyed, so no teardown could break a cycle. A strong
  // reference to it in its own injector or in the probe's handler would keep it alive here.
  EXPECT_TRUE(weak.expired());
}

TEST(ContextTest, ConfigsWaitForInitializeAndRunAfterWhenHandlers) {
  std::vector<std::string> log;
  gLog = &log;
  auto context = std::make_shared<Context>();
  context->whenInitializing(Handler::lambda([&] { log.push_back("when"); }));
  auto config = std::make_shared<QueuedConfig>();
  context->configure<QueuedConfig>();
  // The same object listed twice counts once, but it is a different entry from the class queued
  // above. Three requests thus give two "configure initializing" lines, both after "when".
  context->configure({Value(config), Value(config)});
  EXPECT_TRUE(log.empty());
  context->initialize();
  EXPECT_EQ(log, (std::vector<std::string>{"when", "configure initializing", "configure initializing"}));

  log.clear();
  context->configure<QueuedConfig>();  // already recorded
  EXPECT_TRUE(log.empty());
  NotAConfig::created = 0;
  // The context is active now, so the class is created at once instead of being queued. As it is
  // no configuration, nothing is called on it.
  context->configure<NotAConfig>();
  EXPECT_EQ(NotAConfig::created, 1);
  // A new object is a new entry although its class was handled before, and it runs immediately.
  context->configure({Value(std::make_shared<QueuedConfig>())});
  EXPECT_EQ(log, (std::vector<std::string>{"configure active"}));
  gLog = nullptr;
}

TEST(ContextTest, ExtensionsInstallOncePerClass) {
  TeardownProbe::extended = 0;
  auto context = std::make_shared<Context>();
  context->install<TeardownProbe>();
  context->install<TeardownProbe>();
  // An instance of a class that is already installed counts as a repeat, so extend() is not called
  // on it.
  context->install({Value(std::make_shared<TeardownProbe>())});
  EXPECT_EQ(TeardownProbe::extended, 1);

  DuckExtension::contexts.clear();
  // The same rule holds within one call and for extensions without the interface: two objects of
  // one class leave one address.
  context->install({Value(std::make_shared<DuckExtension>()), Value(std::make_shared<DuckExtension>())});
  EXPECT_EQ(DuckExtension::contexts, std::vector<Context*>{context.get()});

  context->initialize();
  context->destroy();
  // Together these checks place the teardown: the mapping was still there for the handler and is
  // gone once destroy() has returned.
  EXPECT_TRUE(TeardownProbe::mappedAtDestroy);
  EXPECT_FALSE(context->injector()->hasDirectMapping(classOf<IContext>()));
}

TEST(ContextTest, DestroyRemovesEveryChild) {
  auto parent = std::make_shared<Context>();
  std::vector<std::shared_ptr<Context>> children;
  for (int i = 0; i < 3; ++i) {
    children.push_back(std::make_shared<Context>());
    parent->addChild(children.back());
    parent->addChild(children.back());  // twice: nothing
    EXPECT_EQ(children.back()->injector()->parentInjector(), parent->injector().get());
  }
  EXPECT_EQ(parent->children().size(), 3u);
  parent->initialize();
  parent->destroy();
  // Removing children shrinks the list being walked, so a loop that removes while it advances
  // could miss one. Three children would expose that, where a single one would not.
  EXPECT_TRUE(parent->children().empty());
  for (auto& child : children) {
    EXPECT_EQ(child->injector()->parentInjector(), nullptr);
    // Its own teardown is the only "postDestroy" listener left, and it goes
    // with the child's destruction.
    child->initialize();
    child->destroy();
    EXPECT_FALSE(child->hasEventListener(LifecycleEvent::POST_DESTROY));
  }
}

TEST(ContextTest, DestroyedChildLeavesItsParent) {
  auto parent = std::make_shared<Context>();
  auto child = std::make_shared<Context>();
  parent->addChild(child);
  // The child's injector resolves through the parent's.
  parent->injector()->map<NotAConfig>().toValue(Value(std::make_shared<NotAConfig>()));
  EXPECT_TRUE(child->injector()->hasMapping<NotAConfig>());
  child->initialize();
  child->destroy();
  EXPECT_TRUE(parent->children().empty());
  // With this link gone, the child no longer reaches the parent's mappings, such as the one found
  // above.
  EXPECT_EQ(child->injector()->parentInjector(), nullptr);
  parent->removeChild(child);  // not a child any more: only warns
}

TEST(ContextTest, ChildrenOutlivingTheirParentKeepNoLinkToIt) {
  auto child = std::make_shared<Context>();
  {
    auto parent = std::make_shared<Context>();
    parent->addChild(child);
  }
  // The parent went out of scope without destroy(), so its destruction alone has to detach the
  // child; otherwise this would be a dangling pointer.
  EXPECT_EQ(child->injector()->parentInjector(), nullptr);
  child->initialize();
  child->destroy();  // no listener of the freed parent is called
}

TEST(ContextTest, PinDetainsByTextFormAndReleasesOnDestroy) {
  auto context = std::make_shared<Context>();
  std::vector<std::string> events;
  for (auto type : {PinEvent::DETAIN, PinEvent::RELEASE})
    context->addEventListener(type, EventListener::lambda([&](Event& e) {
                                events.push_back(e.type() + ":" + static_cast<PinEvent&>(e).instance().toString());
                              }));
  // Both "a" values have the same text and count as one pin. Of the five calls here and below, the
  // second "a" and the release of "never" raise no event, which leaves three.
  context->detain(Value("a")).detain(Value("a")).detain(Value("b"));
  context->release(Value("never"));
  context->release(Value("a"));
  EXPECT_EQ(events, (std::vector<std::string>{"detain:a", "detain:b", "release:a"}));
  context->initialize();
  context->destroy();
  // "b" was still pinned, so destroy() has to release it and report that to listeners.
  EXPECT_EQ(events.back(), "release:b");
}

TEST(ContextTest, ChildOwnedOnlyByItsParentSurvivesItsOwnDestruction) {
  // The parent's child-removal listener drops the last reference while the
  // child is still dispatching "postDestroy".
  auto parent = std::make_shared<Context>();
  // A plain pointer on purpose: a shared pointer kept here would hold the child alive and the case
  // would not arise. After the inner block the parent is its owner.
  Context* child = nullptr;
  {
    auto owned = std::make_shared<Context>();
    child = owned.get();
    parent->addChild(owned);
  }
  child->initialize();
  // The last use of this pointer, since the child may be gone once the call returns; the check
  // that follows asks the parent only.
  child->destroy();
  EXPECT_TRUE(parent->children().empty());
}
