/*
 * Checks how command mappings are kept in a list and how an executor turns them into running
 * commands. The first fixture changes a CommandMappingList through a CommandMapper and counts the
 * calls on a trigger, which show when the list is first filled and when it becomes empty. The
 * second puts mappings straight into a list and lets a CommandExecutor run them with an Event as
 * payload, while a callback takes mappings back out of that same list. Commands report by
 * appending to a global log. A last test checks when a payload counts as present.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/events/Event.h"
#include "inject/errors/InjectorError.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "mvc/extensions/commandCenter/api/CommandPayload.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"
#include "mvc/extensions/commandCenter/api/ICommandTrigger.h"
#include "mvc/extensions/commandCenter/impl/CommandExecutor.h"
#include "mvc/extensions/commandCenter/impl/CommandMapper.h"
#include "mvc/extensions/commandCenter/impl/CommandMapping.h"
#include "mvc/extensions/commandCenter/impl/CommandMappingList.h"
#include "mvc/framework/impl/Closure.h"
#include "mvc/framework/impl/MvcInjector.h"

using foundation::Value;
using foundation::events::Event;
using inject::reflection::classOf;
using mvc::extensions::commandCenter::api::CommandMappingPtr;
using mvc::extensions::commandCenter::api::CommandPayload;
using mvc::extensions::commandCenter::api::ICommandMapping;
using mvc::extensions::commandCenter::impl::CommandExecutor;
using mvc::extensions::commandCenter::impl::CommandMapper;
using mvc::extensions::commandCenter::impl::CommandMapping;
using mvc::extensions::commandCenter::impl::CommandMappingList;
using mvc::framework::impl::Closure;
using mvc::framework::impl::MvcInjector;

namespace {

// The executor creates the commands, so a test has no pointer to them; they leave their trace
// here, in the order in which they ran.
std::vector<std::string> gRuns;

// Counts the calls instead of keeping a flag, so that a repeated activation shows up as 2 and
// cannot pass for a single one.
struct CountingTrigger : mvc::extensions::commandCenter::api::ICommandTrigger {
  int activations = 0;
  int deactivations = 0;
  void activate() override { ++activations; }
  void deactivate() override { ++deactivations; }
};

// Receives the event payload by injection when it is mapped.
struct CommandA : foundation::Object, mvc::extensions::commandCenter::api::ICommand {
  // The injection is optional, so the pointer can be empty; testing it first gives "A:no event" in
  // the log instead of a null dereference.
  void execute() override { gRuns.push_back(std::string("A:") + (event ? event->type() : "no event")); }
  std::shared_ptr<Event> event;
};
// The metadata declares "event" by name and type, and the field call ties that name to the C++
// member. Both strings have to change together.
INJECT_EXTERNAL_CLASS(CommandA, "tests.mvc.CommandA", nullptr,
                      R"({"vars":[{"name":"event","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"foundation.events.Event"}]})")
    .ctor<>()
    .field("event", &CommandA::event);

struct CommandB : foundation::Object, mvc::extensions::commandCenter::api::ICommand {
  void execute() override { gRuns.push_back("B"); }
};
INJECT_EXTERNAL_CLASS(CommandB, "tests.mvc.CommandB", nullptr, nullptr).ctor<>();

// No ICommand: run through a named member.
struct HintCommand : foundation::Object {
  void activateHints() { gRuns.push_back("activateHints"); }
};
// Registering the method under a string is what lets a mapping select it by name, since C++ has no
// such lookup at run time.
INJECT_EXTERNAL_CLASS(HintCommand, "tests.mvc.HintCommand", nullptr, nullptr)
    .ctor<>()
    .method("activateHints", &HintCommand::activateHints);

struct FailingCommand : foundation::Object, mvc::extensions::commandCenter::api::ICommand {
  void execute() override { throw std::runtime_error("command failed"); }
};
INJECT_EXTERNAL_CLASS(FailingCommand, "tests.mvc.FailingCommand", nullptr, nullptr).ctor<>();

// The list gets the plain address of the trigger, so the trigger is declared first: members are
// destroyed in reverse order and the list goes before it. The mapper works on the same list object
// that the tests inspect.
class MappingListTest : public ::testing::Test {
 protected:
  CountingTrigger trigger;
  std::shared_ptr<CommandMappingList> list = std::make_shared<CommandMappingList>(&trigger, nullptr);
  CommandMapper mapper{list};

  // Reduces the list to class names in list order, so that one comparison covers content, order
  // and duplicates.
  std::vector<std::string> classes() {
    std::vector<std::string> out;
    for (const auto& m : list->getList()) out.push_back(m->commandClass()->name());
    return out;
  }
};

}  // namespace

TEST_F(MappingListTest, SameClassTwiceKeepsTheLastMapping) {
  mapper.toCommand<CommandA>();
  mapper.toCommand<CommandB>();
  // A, B, A leaves B, A: the newer mapping replaces the older one of its class and stands at the
  // end with its own execute method. The list is not empty in between, so the trigger is activated
  // once and not deactivated.
  mapper.toCommand<CommandA>().withExecuteMethod("other");
  EXPECT_EQ(classes(), (std::vector<std::string>{"tests.mvc.CommandB", "tests.mvc.CommandA"}));
  EXPECT_EQ(list->getList().back()->executeMethod(), "other");
  EXPECT_EQ(trigger.activations, 1);
  EXPECT_EQ(trigger.deactivations, 0);
}

TEST_F(MappingListTest, RemappingMovesToTheEndAndTheLastRemovalDeactivates) {
  mapper.toCommand<CommandA>();
  mapper.toCommand<CommandB>();
  mapper.fromCommand<CommandA>();
  mapper.toCommand<CommandA>();
  EXPECT_EQ(classes(), (std::vector<std::string>{"tests.mvc.CommandB", "tests.mvc.CommandA"}));
  mapper.fromCommand<CommandA>();
  mapper.fromCommand<CommandA>();  // no longer mapped: nothing
  // B is still mapped after both removals of A, so the trigger has to stay active. Taking out B
  // empties the list and brings the single deactivation.
  EXPECT_EQ(trigger.deactivations, 0);
  mapper.fromCommand<CommandB>();
  EXPECT_EQ(trigger.deactivations, 1);
  EXPECT_EQ(trigger.activations, 1);
}

TEST_F(MappingListTest, RemoveAllDeactivatesOnceAndNotWhenEmpty) {
  // An empty list has no activation to undo, so clearing it must not reach the trigger.
  mapper.fromAll();
  EXPECT_EQ(trigger.deactivations, 0);
  mapper.toCommand<CommandA>();
  mapper.toCommand<CommandB>();
  // The deactivation belongs to the list becoming empty and not to each mapping: two mappings
  // removed here count as one.
  mapper.fromAll();
  EXPECT_TRUE(list->getList().empty());
  EXPECT_EQ(trigger.deactivations, 1);
}

TEST_F(MappingListTest, ProcessorsSeeEveryAddedMappingIncludingLaterOnes) {
  auto processors = std::make_shared<std::vector<CommandMappingList::Processor>>();
  CommandMappingList shared(&trigger, processors);
  std::vector<std::string> seen;
  processors->push_back(CommandMappingList::Processor::lambda(
      [&](ICommandMapping& m) { seen.push_back(m.commandClass()->name()); }));
  shared.addMapping(std::make_shared<CommandMapping>(classOf<CommandA>()));
  // Pushed after the list was built and after A was added, yet it is applied to B, because the
  // list shares the vector and does not work from an early copy. Processors get the mapping by
  // reference, so the change shows in b.
  processors->push_back(CommandMappingList::Processor::lambda([&](ICommandMapping& m) { m.setFireOnce(true); }));
  auto b = std::make_shared<CommandMapping>(classOf<CommandB>());
  shared.addMapping(b);
  EXPECT_EQ(seen, (std::vector<std::string>{"tests.mvc.CommandA", "tests.mvc.CommandB"}));
  EXPECT_TRUE(b->fireOnce());
}

TEST_F(MappingListTest, StaleMappingOfAClassDoesNotRemoveTheNewOne) {
  auto old = std::make_shared<CommandMapping>(classOf<CommandA>());
  list->addMapping(old);
  list->addMapping(std::make_shared<CommandMapping>(classOf<CommandA>()));
  // The second mapping has taken the place of old, which only the test still holds. Removal has to
  // compare the mapping itself; going by class alone would take out the newer A.
  list->removeMapping(old);
  EXPECT_EQ(classes(), std::vector<std::string>{"tests.mvc.CommandA"});
  mapper.fromCommand<CommandA>();
  EXPECT_TRUE(list->getList().empty());
  EXPECT_EQ(trigger.deactivations, 1);
}

namespace {

// The order of the members matters: the executor is built on the injector and the payload on the
// event, so each follows what it needs.
class ExecutorTest : public ::testing::Test {
 protected:
  // The log is global while the fixture is new for each test, so entries of an earlier test would
  // otherwise still be there.
  void SetUp() override { gRuns.clear(); }
  MvcInjector injector;
  CountingTrigger trigger;
  std::shared_ptr<CommandMappingList> list = std::make_shared<CommandMappingList>(&trigger, nullptr);
  // The executor takes mappings out through this callback. A fire-once mapping leaves the list
  // this way, which may then deactivate the trigger.
  CommandExecutor executor{injector, [this](const CommandMappingPtr& m) { list->removeMapping(m); }};
  std::shared_ptr<Event> event = std::make_shared<Event>("go");
  // Value and class belong together by index: the event is offered to commands under the class
  // Event.
  CommandPayload payload{{{Value(event)}}, {{classOf<Event>()}}};

  // The mapping is returned after it was added, so tests configure it while it is already in the
  // list. That works because the list holds the same shared object and the settings are read when
  // the command runs.
  CommandMappingPtr add(const inject::reflection::ClassInfo* type) {
    auto m = std::make_shared<CommandMapping>(type);
    list->addMapping(m);
    return m;
  }
  void fire() { executor.executeCommands(list->getList(), &payload); }
};

}  // namespace

TEST_F(ExecutorTest, RunsMappingsInOrderWithThePayloadInjected) {
  add(classOf<CommandA>());
  add(classOf<CommandB>());
  fire();
  EXPECT_EQ(gRuns, (std::vector<std::string>{"A:go", "B"}));
  // The payload is mapped only while a command is made.
  EXPECT_FALSE(executor.injector()->hasDirectMapping(classOf<Event>()));
}

TEST_F(ExecutorTest, PayloadInjectionCanBeSwitchedOff) {
  // The executor still receives the payload; this one mapping opts out of it, so the optional
  // field stays empty.
  add(classOf<CommandA>())->setPayloadInjectionEnabled(false);
  fire();
  EXPECT_EQ(gRuns, std::vector<std::string>{"A:no event"});
}

TEST_F(ExecutorTest, RefusingGuardSkipsTheCommandButSeesThePayload) {
  bool payloadVisible = false;
  // Guards run while the payload is mapped, so they can decide by the event. The question goes to
  // the executor's own injector, which is where the payload is mapped.
  add(classOf<CommandA>())->addGuards({Closure::make([&] {
    payloadVisible = executor.injector()->hasDirectMapping(classOf<Event>());
    return Value(false);
  })});
  fire();
  EXPECT_TRUE(gRuns.empty());
  EXPECT_TRUE(payloadVisible);
  EXPECT_FALSE(executor.injector()->hasDirectMapping(classOf<Event>()));
}

TEST_F(ExecutorTest, FireOnceRunsOnceAndDeactivatesItsTrigger) {
  add(classOf<CommandA>())->setFireOnce(true);
  fire();
  // The first run used the mapping up, so this one finds an empty list. It was the only entry,
  // hence the deactivation.
  fire();
  EXPECT_EQ(gRuns, std::vector<std::string>{"A:go"});
  EXPECT_EQ(trigger.deactivations, 1);
}

TEST_F(ExecutorTest, ExecuteMethodByName) {
  add(classOf<HintCommand>())->setExecuteMethod("activateHints");
  add(classOf<CommandB>());
  fire();
  EXPECT_EQ(gRuns, (std::vector<std::string>{"activateHints", "B"}));

  list->removeAllMappings();
  // CommandB has an execute() method, but a name that is not registered throws instead of falling
  // back to it.
  add(classOf<CommandB>())->setExecuteMethod("missing");
  EXPECT_THROW(fire(), inject::errors::InjectorError);
}

TEST_F(ExecutorTest, HooksSeeTheCommandMappedToItsClass) {
  std::shared_ptr<CommandA> hooked;
  add(classOf<CommandA>())->addHooks({Closure::make([&] {
    // While the hook runs, the class resolves to the command. The shared pointer keeps that
    // command alive after the run, so its event can be compared with the fixture's.
    hooked = executor.injector()->getInstance<CommandA>();
    return Value();
  })});
  fire();
  // Stops the test on a null pointer, because the next line dereferences it.
  ASSERT_TRUE(hooked);
  EXPECT_EQ(hooked->event, event);
  EXPECT_FALSE(executor.injector()->hasDirectMapping(classOf<CommandA>()));
}

TEST_F(ExecutorTest, FailuresPropagateWithoutLeavingThePayloadMapped) {
  // The return type is spelled out because a lambda body that only throws would be deduced as
  // void.
  add(classOf<CommandA>())->addGuards({Closure::make([]() -> Value { throw std::runtime_error("guard failed"); })});
  EXPECT_THROW(fire(), std::runtime_error);
  // The payload has to be unmapped on the exception path too, or later lookups would still find
  // the old event.
  EXPECT_FALSE(executor.injector()->hasDirectMapping(classOf<Event>()));

  list->removeAllMappings();
  // A fire-once mapping is used up even when its command throws; the failure does not put it back.
  add(classOf<FailingCommand>())->setFireOnce(true);
  EXPECT_THROW(fire(), std::runtime_error);
  EXPECT_TRUE(list->getList().empty());  // stays removed
}

TEST(CommandPayloadTest, NeedsTwoNonEmptyListsOfOneLength) {
  EXPECT_FALSE(CommandPayload().hasPayload());
  EXPECT_FALSE(CommandPayload(foundation::ValueArray{}, CommandPayload::ClassList{}).hasPayload());
  // Neither list is empty, but two values stand against one class, and a value without a class
  // cannot be mapped.
  EXPECT_FALSE(CommandPayload(foundation::ValueArray{1, 2}, CommandPayload::ClassList{nullptr}).hasPayload());
  CommandPayload p;
  // Each call appends a value and its class together, so the lists cannot differ in length: two
  // calls give length 2.
  p.addPayload(1, classOf<CommandA>()).addPayload(2, classOf<CommandB>());
  EXPECT_TRUE(p.hasPayload());
  EXPECT_EQ(p.length(), 2u);
}
