/*
 * Builds and takes down the child context a level runs in. build creates the context, hangs it
 * under the application's, installs the event command map, runs the virtual mapping hooks,
 * initializes the context and last lets the application's IGameConfiguration map its classes into
 * the child's injector. map records every event name and class in _commandsList as well as in
 * _commandMap, and that list is what dispose and a failed build unmap from. _commandMap has to be
 * fetched before the command hooks run, and commands are unmapped before the injector is torn
 * down.
 */
#include "vantrel/game/GameContextConfig.h"

#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "mvc/extensions/commandCenter/dsl/ICommandConfigurator.h"
#include "mvc/extensions/commandCenter/dsl/ICommandMapper.h"
#include "mvc/extensions/commandCenter/dsl/ICommandUnmapper.h"
#include "mvc/extensions/eventCommandMap/EventCommandMapExtension.h"
#include "mvc/extensions/eventCommandMap/api/IEventCommandMap.h"
#include "mvc/framework/impl/Context.h"
#include "mvc/framework/impl/MvcInjector.h"
#include "vantrel/IGameConfiguration.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/analytics/commands/AnaliticsCombinationsCommand.h"
#include "vantrel/analytics/commands/AnalyticsBoosterUseCommand.h"
#include "vantrel/analytics/commands/AnalyticsLevelCloseCommand.h"
#include "vantrel/analytics/commands/AnalyticsLevelCompleteCommand.h"
#include "vantrel/analytics/commands/AnalyticsLevelFailCommand.h"
#include "vantrel/analytics/commands/AnalyticsLevelStartCommand.h"
#include "vantrel/game/commands/ContinueGameCommand.h"
#include "vantrel/game/commands/GameLoseCommand.h"
#include "vantrel/game/commands/InteractionCommand.h"
#include "vantrel/game/commands/SwipeCommand.h"
#include "vantrel/game/commands/UpdateMovesCountCommand.h"

namespace vantrel::game {

using inject::reflection::classOf;
using mvc::extensions::eventCommandMap::api::IEventCommandMap;

// Virtual calls made during this constructor reach this class's own hooks, not a subclass's. If
// build throws, the destructor does not run, so build has to clean up by itself.
GameContextConfig::GameContextConfig(const std::shared_ptr<mvc::framework::api::IContext>& appContext) {
  build(appContext);
}

// Leaves _context and _commandMap null; injector and dispose use them unchecked, so build must
// have succeeded first.
GameContextConfig::GameContextConfig(Deferred) {}

GameContextConfig::~GameContextConfig() = default;

void GameContextConfig::build(const std::shared_ptr<mvc::framework::api::IContext>& appContext) {
  _context = std::make_shared<mvc::framework::impl::Context>();
  _commandsList.clear();
  // From here on the parent knows the child, so each later step sits inside the try block.
  appContext->addChild(_context);
  try {
    _context->install<mvc::extensions::eventCommandMap::EventCommandMapExtension>();
    mapComponents();
    // map uses _commandMap unchecked, so this comes after the extension is installed and before
    // the hooks.
    _commandMap = _context->injector()->getInstance<IEventCommandMap>();
    initFieldCommands();
    initOurAnalyticsCommands();
    _context->initialize();
    // Looked up in the application's injector, while the classes it configures go into the
    // child's.
    auto configuration = appContext->injector()->getInstance<IGameConfiguration>();
    configuration->configureMatch3LogicClasses(_context->injector());
  } catch (...) {
    // Otherwise the level's commands would stay mapped on the shared
    // dispatcher with nobody left to unmap them.
    abandon(appContext);
    throw;
  }
}

void GameContextConfig::abandon(const std::shared_ptr<mvc::framework::api::IContext>& appContext) {
  try {
    // Null when the failure came before the lookup in build; no command can have been mapped then.
    if (_commandMap) unmapAll();
    _context->injector()->teardown();
    // A context that never got through initialize is only detached from its parent, not destroyed.
    if (_context->initialized() && !_context->destroyed())
      _context->destroy();
    else
      appContext->removeChild(_context);
  } catch (...) {
    // The first error is the one to report.
  }
}

void GameContextConfig::mapComponents() {
  // Maps the child's injector as a value in itself, so a class it builds that asks for an Injector
  // gets the level's.
  std::shared_ptr<inject::Injector> own = _context->injector();
  own->map<inject::Injector>().toValue(foundation::Value(std::static_pointer_cast<foundation::Object>(own)));
}

void GameContextConfig::initFieldCommands() {
  using namespace vantrel::game::commands;
  // One command class serves several events; the last argument names the method to run.
  // "startHints", for instance, runs activateHints on InteractionCommand.
  map("swipeStart", classOf<SwipeCommand>(), "swipeStart");
  map("swipeNext", classOf<SwipeCommand>(), "swipeNext");
  map("swipeEnd", classOf<SwipeCommand>(), "swipeEnd");
  map("startHints", classOf<InteractionCommand>(), "activateHints");
  map("stopHints", classOf<InteractionCommand>(), "deactivateHints");
  map("lockHints", classOf<InteractionCommand>(), "lockHints");
  map("unlockHints", classOf<InteractionCommand>(), "unlockHints");
  map("changeState", classOf<GameLoseCommand>());
  map("continueGame", classOf<ContinueGameCommand>());
  map("updateMovesCount", classOf<UpdateMovesCountCommand>());
}

void GameContextConfig::initOurAnalyticsCommands() {
  // Nothing is recorded in the editor either, so unmapAll needs no matching test.
  if (PlatformInfo::getSocialPlatform() == "EDITOR") return;
  using namespace vantrel::analytics::commands;
  map("levelComplete", classOf<AnalyticsLevelCompleteCommand>());
  map("failLevel", classOf<AnalyticsLevelFailCommand>());
  map("closeLevel", classOf<AnalyticsLevelCloseCommand>());
  map("startLevel", classOf<AnalyticsLevelStartCommand>());
  map("boosterUse", classOf<AnalyticsBoosterUseCommand>());
  map("combinationsToAnalitics", classOf<AnaliticsCombinationsCommand>());
}

void GameContextConfig::map(const std::string& eventName, ClassRef commandClass,
                            const std::optional<std::string>& executeMethod) {
  bool replaced = false;
  // A name mapped again keeps its place and takes the new class, so the list holds one entry per
  // name.
  for (auto& entry : _commandsList) {
    if (entry.first == eventName) {
      entry.second = commandClass;
      replaced = true;
      break;
    }
  }
  if (!replaced) _commandsList.emplace_back(eventName, commandClass);
  // The configurator belongs to the mapper: keep it alive while configuring.
  auto mapper = _commandMap->map(eventName);
  auto& configurator = mapper->toCommand(commandClass);
  if (executeMethod) configurator.withExecuteMethod(*executeMethod);
}

void GameContextConfig::changeMap(const std::string& eventName, ClassRef oldCommandClass, ClassRef newCommandClass,
                                  const std::optional<std::string>& executeMethod) {
  // The old class goes first: once map overwrites the list entry, unmapAll no longer knows of it.
  _commandMap->unmap(eventName)->fromCommand(oldCommandClass);
  map(eventName, newCommandClass, executeMethod);
}

std::shared_ptr<inject::Injector> GameContextConfig::injector() const { return _context->injector(); }

void GameContextConfig::dispose() {
  unmapAll();
  _context->injector()->teardown();
  _context->destroy();
}

void GameContextConfig::unmapAll() {
  for (const auto& [eventName, commandClass] : _commandsList) _commandMap->unmap(eventName)->fromCommand(commandClass);
}

INJECT_EXTERNAL_CLASS(GameContextConfig, "com.tramlo.vantrel.game.GameContextConfig", nullptr, nullptr)
    .ctor<std::shared_ptr<mvc::framework::api::IContext>>();

}  // namespace vantrel::game
