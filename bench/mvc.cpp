/*
 * Times how long one event takes to go from an event dispatcher to a mapped command and run it.
 * Setup joins an application context and a child level context, then exposes the application's
 * dispatcher and the level's command map. Each benchmark maps one event name through that map,
 * then dispatches a fresh event per iteration. One command has nothing injected and the other
 * receives the event and a shared Board, so the two can be compared.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"
#include "mvc/extensions/commandCenter/dsl/ICommandConfigurator.h"
#include "mvc/extensions/commandCenter/dsl/ICommandMapper.h"
#include "mvc/extensions/eventCommandMap/EventCommandMapExtension.h"
#include "mvc/extensions/eventCommandMap/api/IEventCommandMap.h"
#include "mvc/extensions/eventDispatcher/EventDispatcherExtension.h"
#include "mvc/framework/impl/Context.h"
#include "mvc/framework/impl/MvcInjector.h"

namespace benchmvc {

using foundation::events::Event;
using foundation::events::IEventDispatcher;
using mvc::extensions::eventCommandMap::api::IEventCommandMap;

class Board : public foundation::Object {
 public:
  int swipes = 0;
};

class BareCommand : public foundation::Object, public mvc::extensions::commandCenter::api::ICommand {
 public:
  void execute() override { ++runs; }
  // Static, because the benchmark never holds the command object. It adds up over repeated calls
  // of the benchmark function, so it can't be compared with one run's iterations.
  static inline long runs = 0;
};

// The usual shape of a level command: the event and a level singleton injected.
class SwipeCommand : public foundation::Object {
 public:
  // An event that was not injected adds 0, so the total falls short and the check after the loop
  // reports it.
  void swipeStart() { board->swipes += event ? 1 : 0; }
  std::shared_ptr<Event> event;
  std::shared_ptr<Board> board;
};

INJECT_EXTERNAL_CLASS(Board, "benchmvc.Board", nullptr, nullptr).ctor<>();
INJECT_EXTERNAL_CLASS(BareCommand, "benchmvc.BareCommand", nullptr, nullptr).ctor<>();
// Each injected name stands both in the JSON and in a field() call, and the method name is
// repeated in withExecuteMethod(); change them together.
INJECT_EXTERNAL_CLASS(
    SwipeCommand, "benchmvc.SwipeCommand", nullptr,
    R"({"vars":[{"name":"event","metadata":[{"name":"I","value":[]}],"type":"foundation.events.Event"},)"
    R"({"name":"board","metadata":[{"name":"I","value":[]}],"type":"benchmvc.Board"}]})")
    .ctor<>()
    .field("event", &SwipeCommand::event)
    .field("board", &SwipeCommand::board)
    .method("swipeStart", &SwipeCommand::swipeStart);

// An application context and a level context mapping the command on the
// application's shared dispatcher, as a level does.
struct Setup {
  Setup() {
    app = std::make_shared<mvc::framework::impl::Context>();
    app->install<mvc::extensions::eventDispatcher::EventDispatcherExtension,
                 mvc::extensions::eventCommandMap::EventCommandMapExtension>();
    app->initialize();
    level = std::make_shared<mvc::framework::impl::Context>();
    app->addChild(level);
    level->install<mvc::extensions::eventCommandMap::EventCommandMapExtension>();
    level->initialize();
    // The commands and the final check must see the same Board; one made per request would show
    // the check a count of 0.
    level->injector()->map<Board>().asSingleton();
    dispatcher = app->injector()->getInstance<IEventDispatcher>();
    commandMap = level->injector()->getInstance<IEventCommandMap>();
  }
  // The map goes before the level it came from, and the child level before its parent.
  ~Setup() {
    commandMap.reset();
    level->destroy();
    app->destroy();
  }
  std::shared_ptr<mvc::framework::impl::Context> app;
  std::shared_ptr<mvc::framework::impl::Context> level;
  std::shared_ptr<IEventDispatcher> dispatcher;
  std::shared_ptr<IEventCommandMap> commandMap;
};

void BM_DispatchToBareCommand(benchmark::State& state) {
  Setup s;
  s.commandMap->map("tick")->toCommand<BareCommand>();
  for (auto _ : state) {
    Event e("tick");
    s.dispatcher->dispatchEvent(e);
  }
  benchmark::DoNotOptimize(BareCommand::runs);
}
BENCHMARK(BM_DispatchToBareCommand);

void BM_DispatchToInjectedCommand(benchmark::State& state) {
  Setup s;
  s.commandMap->map("swipeStart")->toCommand<SwipeCommand>().withExecuteMethod("swipeStart");
  for (auto _ : state) {
    Event e("swipeStart");
    s.dispatcher->dispatchEvent(e);
  }
  // Setup is new on each call, so the count starts at 0: 1000 iterations must leave swipes at
  // exactly 1000.
  auto board = s.level->injector()->getInstance<Board>();
  if (board->swipes != static_cast<int>(state.iterations())) state.SkipWithError("command did not run every time");
}
BENCHMARK(BM_DispatchToInjectedCommand);

}  // namespace benchmvc
