/*
 * Runs commands from dispatched events inside real contexts, from the mapping of an event type to
 * the logged result. The base fixture installs the event dispatcher and the event command map in
 * an application context, takes both from its injector and compares a global log that the commands
 * write. A derived fixture adds a child context whose map listens on the parent's dispatcher, and
 * tests what is left of it after unmapping, destruction and release of the last pointer. Separate
 * tests follow lifecycle events onto the shared dispatcher and verify the class registry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/errors/IllegalOperationError.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassRegistry.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"
#include "mvc/extensions/commandCenter/dsl/ICommandConfigurator.h"
#include "mvc/extensions/commandCenter/dsl/ICommandMapper.h"
#include "mvc/extensions/commandCenter/dsl/ICommandUnmapper.h"
#include "mvc/extensions/eventCommandMap/EventCommandMapExtension.h"
#include "mvc/extensions/eventCommandMap/api/IEventCommandMap.h"
#include "mvc/extensions/eventDispatcher/EventDispatcherExtension.h"
#include "mvc/framework/api/LifecycleEvent.h"
#include "mvc/framework/impl/Context.h"
#include "mvc/framework/impl/MvcInjector.h"

using foundation::events::Event;
using foundation::events::EventListener;
using foundation::events::IEventDispatcher;
using inject::reflection::classOf;
using mvc::extensions::eventCommandMap::EventCommandMapExtension;
using mvc::extensions::eventCommandMap::api::IEventCommandMap;
using mvc::extensions::eventDispatcher::EventDispatcherExtension;
using mvc::framework::api::LifecycleEvent;
using mvc::framework::impl::Context;

namespace {

std::vector<std::string> gRuns;
// Lets a test run code in the middle of a command, while the dispatch and the executor are still
// on the call stack. Empty means that nothing extra happens.
std::function<void()> gDuringCommand;

// Adds no data or behaviour: only its class tells it from an Event with the same type string,
// which is what the event class tests need.
struct SwipeEvent : Event {
  using Event::Event;
};
INJECT_EXTERNAL_CLASS(SwipeEvent, "tests.mvc.SwipeEvent", "foundation.events.Event", nullptr);

// Records which payload reached it: as a plain event or as its own class.
struct RecordCommand : foundation::Object, mvc::extensions::commandCenter::api::ICommand {
  void execute() override {
    // Both fields are optional, and the class under which the event is injected decides which one
    // is filled. For the type "t" the log gets "event:t" or "swipe:t".
    gRuns.push_back(std::string(event ? "event:" + event->type() : "") + (swipe ? "swipe:" + swipe->type() : ""));
    // Comes after the logging, because the callback may take down the context that runs this
    // command.
    if (gDuringCommand) gDuringCommand();
  }
  std::shared_ptr<Event> event;
  std::shared_ptr<SwipeEvent> swipe;
};
// The type given for "swipe" is the name under which SwipeEvent is registered above; the two
// strings have to agree.
INJECT_EXTERNAL_CLASS(
    RecordCommand, "tests.mvc.RecordCommand", nullptr,
    R"({"vars":[{"name":"event","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.Event"},{"name":"swipe","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"tests.mvc.SwipeEvent"}]})")
    .ctor<>()
    .field("event", &RecordCommand::event)
    .field("swipe", &RecordCommand::swipe);

struct SwipeCommand : foundation::Object {
  void swipeStart() { gRuns.push_back("swipeStart"); }
};
INJECT_EXTERNAL_CLASS(SwipeCommand, "tests.mvc.SwipeCommand", nullptr, nullptr)
    .ctor<>()
    .method("swipeStart", &SwipeCommand::swipeStart);

class AppContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gRuns.clear();
    gDuringCommand = nullptr;
    app = std::make_shared<Context>();
    // The extensions supply the dispatcher and the command map, so they have to be installed
    // before the injector is asked for either.
    app->install<EventDispatcherExtension, EventCommandMapExtension>();
    app->initialize();
    dispatcher = app->injector()->getInstance<IEventDispatcher>();
    commandMap = app->injector()->getInstance<IEventCommandMap>();
  }
  // A test may store a lambda that captures the fixture, so it must not outlast the fixture in
  // this global.
  void TearDown() override { gDuringCommand = nullptr; }

  void dispatch(const std::string& type) {
    Event e(type);
    dispatcher->dispatchEvent(e);
  }
  // Kept apart from dispatch() because the class of the event matters as well as its type string.
  void dispatchSwipe(const std::string& type) {
    SwipeEvent e(type);
    dispatcher->dispatchEvent(e);
  }

  std::shared_ptr<Context> app;
  std::shared_ptr<IEventDispatcher> dispatcher;
  std::shared_ptr<IEventCommandMap> commandMap;
};

}  // namespace

TEST_F(AppContextTest, CommandRunsOncePerEventUntilUnmapped) {
  EXPECT_EQ(app->injector()->getInstance<IEventCommandMap>(), commandMap);  // one per context
  commandMap->map("go")->toCommand<RecordCommand>();
  dispatch("go");
  // Nothing is mapped to "other", so three dispatches leave two entries.
  dispatch("other");
  dispatch("go");
  EXPECT_EQ(gRuns, (std::vector<std::string>{"event:go", "event:go"}));
  commandMap->unmap("go")->fromCommand<RecordCommand>();
  // With its last mapping gone, the trigger takes its listener off the dispatcher.
  EXPECT_FALSE(dispatcher->hasEventListener("go"));
  dispatch("go");
  EXPECT_EQ(gRuns.size(), 2u);
}

TEST_F(AppContextTest, UnmapOfAnUnmappedTypeRemovesNothing) {
  commandMap->map("go")->toCommand<RecordCommand>();
  commandMap->unmap("never")->fromCommand<RecordCommand>();
  // Type and event class together select a trigger: "go" for SwipeEvent is not "go" without a
  // class, so the mapping above stays.
  commandMap->unmap("go", classOf<SwipeEvent>())->fromAll();  // another trigger
  // Unmapping an unknown type must not leave a listener behind as a side effect.
  EXPECT_FALSE(dispatcher->hasEventListener("never"));
  dispatch("go");
  EXPECT_EQ(gRuns.size(), 1u);
}

TEST_F(AppContextTest, EventClassSelectsEventsAndPayloadClass) {
  struct Case {
    const inject::reflection::ClassInfo* eventClass;
    std::vector<std::string> runs;  // for a plain event, then a swipe event
  };
  // Without a class, both events are accepted and each is injected under its own class. With
  // Event, the swipe event is accepted too but injected as an Event, hence "event:t" twice. With
  // SwipeEvent, the plain event is turned away and one entry is left.
  std::vector<Case> cases = {
      {nullptr, {"event:t", "swipe:t"}},
      {classOf<Event>(), {"event:t", "event:t"}},
      {classOf<SwipeEvent>(), {"swipe:t"}},
  };
  for (const auto& c : cases) {
    gRuns.clear();
    commandMap->map("t", c.eventClass)->toCommand<RecordCommand>();
    dispatch("t");
    dispatchSwipe("t");
    EXPECT_EQ(gRuns, c.runs) << (c.eventClass ? c.eventClass->name() : "no class");
    // Uses the class of the same case, since the trigger would not be found otherwise and would
    // add its entries to the next case.
    commandMap->unmap("t", c.eventClass)->fromAll();
  }
}

TEST_F(AppContextTest, FireOnceMappingRunsOnce) {
  commandMap->map("go")->toCommand<RecordCommand>().once();
  dispatch("go");
  dispatch("go");
  EXPECT_EQ(gRuns.size(), 1u);
  // The used-up mapping was the last one of its trigger, so the listener goes with it.
  EXPECT_FALSE(dispatcher->hasEventListener("go"));
}

TEST(LifecycleRelayTest, RelaysFromPreInitializeUntilTheAfterDestroyingHandler) {
  auto context = std::make_shared<Context>();
  context->install<EventDispatcherExtension>();
  auto shared = context->injector()->getInstance<IEventDispatcher>();
  std::vector<std::string> seen;
  // The listener captures a plain pointer to the context: it is stored in a dispatcher that the
  // context's injector provides, and a shared pointer there could close an ownership cycle. The
  // type is captured by value because the loop variable changes.
  for (auto type : {LifecycleEvent::STATE_CHANGE, LifecycleEvent::PRE_INITIALIZE, LifecycleEvent::POST_INITIALIZE,
                    LifecycleEvent::DESTROY, LifecycleEvent::POST_DESTROY})
    shared->addEventListener(type, EventListener::lambda([&seen, type, c = context.get()](Event&) {
                               seen.push_back(type == LifecycleEvent::STATE_CHANGE ? "state:" + c->state() : type);
                             }));
  context->initialize();
  // The context also passes through the state "initializing", but that change is not relayed, as
  // relaying begins with "preInitialize".
  EXPECT_EQ(seen, (std::vector<std::string>{"preInitialize", "state:active", "postInitialize"}));
  seen.clear();
  context->destroy();
  // There is a listener for "postDestroy" as well, yet nothing arrives: the relay has ended by
  // then, and "state:destroyed" is the last event to pass.
  EXPECT_EQ(seen, (std::vector<std::string>{"state:destroying", "destroy", "state:destroyed"}));
}

namespace {

// A level context: a child of the application context with its own event
// command map, listening on the application's shared dispatcher.
class LevelContextTest : public AppContextTest {
 protected:
  void SetUp() override {
    AppContextTest::SetUp();
    level = std::make_shared<Context>();
    // The level installs no dispatcher extension of its own. Being a child lets its injector find
    // the application's dispatcher through the parent, so it is attached before its command map is
    // set up.
    app->addChild(level);
    level->install<EventCommandMapExtension>();
    level->initialize();
    levelMap = level->injector()->getInstance<IEventCommandMap>();
    // SwipeCommand does not implement ICommand, so the mapping has to name the method to run.
    levelMap->map("swipeStart")->toCommand<SwipeCommand>().withExecuteMethod("swipeStart");
  }
  std::shared_ptr<Context> level;
  std::shared_ptr<IEventCommandMap> levelMap;
};

}  // namespace

TEST_F(LevelContextTest, LevelCommandsRunOnTheApplicationDispatcher) {
  EXPECT_NE(levelMap, commandMap);
  dispatch("swipeStart");
  EXPECT_EQ(gRuns, std::vector<std::string>{"swipeStart"});
  levelMap->unmap("swipeStart")->fromCommand<SwipeCommand>();
  dispatch("swipeStart");
  EXPECT_EQ(gRuns.size(), 1u);
}

TEST_F(LevelContextTest, DestroyingTheLevelLeavesItsCommandsListening) {
  level->destroy();
  EXPECT_TRUE(app->children().empty());
  // Destroying the context cuts it off from its parent but unmaps nothing. The fixture still holds
  // both the context and its map, so the command runs.
  dispatch("swipeStart");
  EXPECT_EQ(gRuns, std::vector<std::string>{"swipeStart"});
  // Once nothing holds the level's map any more, its triggers stop listening.
  levelMap.reset();
  level.reset();
  EXPECT_FALSE(dispatcher->hasEventListener("swipeStart"));
  dispatch("swipeStart");
  EXPECT_EQ(gRuns.size(), 1u);
}

TEST_F(LevelContextTest, MapOutlivingItsContextRunsNothing) {
  level->destroy();
  level.reset();  // the map alone is left
  dispatch("swipeStart");
  EXPECT_TRUE(gRuns.empty());
  // The listener was still there for the dispatch above, but without its context the map ran no
  // command. New mappings are refused with an error, while unmapping keeps working, so that the
  // listener can still be removed.
  EXPECT_THROW(levelMap->map("new"), foundation::errors::IllegalOperationError);
  levelMap->unmap("swipeStart")->fromCommand<SwipeCommand>();
  EXPECT_FALSE(dispatcher->hasEventListener("swipeStart"));
}

TEST_F(LevelContextTest, CommandMayEndTheLevelThatRunsIt) {
  levelMap->map("levelFail")->toCommand<RecordCommand>();
  // Removes the mapping of the running command, tears down the injector and drops the fixture's
  // last pointers, all while the dispatch is still inside that command. Whatever the executor and
  // the trigger need afterwards has to be kept alive by the running call. The resets come last
  // because the lines before them use both pointers.
  gDuringCommand = [this] {
    levelMap->unmap("levelFail")->fromCommand<RecordCommand>();
    levelMap->unmap("swipeStart")->fromCommand<SwipeCommand>();
    level->injector()->teardown();
    level->destroy();
    levelMap.reset();
    level.reset();
  };
  dispatch("levelFail");
  EXPECT_EQ(gRuns, std::vector<std::string>{"event:levelFail"});
  EXPECT_FALSE(dispatcher->hasEventListener("levelFail"));
}

TEST_F(AppContextTest, ChildWithItsOwnDispatcherExtensionResolvesItsOwnDispatcher) {
  auto copy = std::make_shared<Context>();
  app->addChild(copy);
  copy->install<EventDispatcherExtension>();
  auto own = copy->injector()->getInstance<IEventDispatcher>();
  // The child's own mapping takes precedence over the one it would inherit, and the parent's stays
  // as it was.
  EXPECT_NE(own, dispatcher);
  EXPECT_EQ(app->injector()->getInstance<IEventDispatcher>(), dispatcher);
}

TEST(FrameworkClassesTest, RecordsAgreeWithTheirMetadata) {
  // A record that disagrees with its metadata is reported by an exception, so one call covers the
  // whole registry.
  EXPECT_NO_THROW(inject::reflection::ClassRegistry::instance().verifyAll());
}
