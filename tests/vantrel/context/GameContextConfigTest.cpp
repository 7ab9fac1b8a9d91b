/*
 * Tests the configuration that gives a level its own child context, injector and event commands,
 * and then takes them away again. A fixture builds an application context with an event dispatcher
 * and a fake title configuration; constructing a GameContextConfig makes that configuration fill
 * the level injector. Commands are swapped for recording subclasses, so dispatching an event
 * leaves the name of what ran in a shared journal. Further tests cover the editor platform, a
 * replaced command, a failing configuration and the headless variant.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/errors/Error.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassRegistry.h"
#include "mvc/extensions/commandCenter/api/ICommand.h"
#include "mvc/extensions/eventDispatcher/EventDispatcherExtension.h"
#include "mvc/framework/impl/Context.h"
#include "mvc/framework/impl/MvcInjector.h"
#include "vantrel/IGameConfiguration.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/game/GameContextConfig.h"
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
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/unitTest/GameContextConfigUnitTest.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/controllers/StartBoostersController.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/StateManager.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/game/controllers/SwipeController.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/events/SwipeEvent.h"
#include "vantrel/graphics/fish/SandAnimations.h"
#include "vantrel/graphics/fish/SquareAnimations.h"
#include "vantrel/graphics/fish/SuperStoneAnimations.h"
#include "vantrel/graphics/layers/FriendHelpLayer.h"
#include "vantrel/graphics/layers/HintsLayer.h"
#include "vantrel/graphics/layers/PlatformGlowLayer.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

using foundation::Value;
using foundation::events::Event;
using foundation::events::IEventDispatcher;
using inject::reflection::classOf;
using mvc::framework::impl::Context;
using vantrel::game::GameContextConfig;
using vantrel::game::unitTest::GameContextConfigUnitTest;

namespace {

// Shared through a function because the injector creates the commands with their default
// constructors and has no way to hand them a journal. SetUp and run both clear it, so entries do
// not carry over from one event to the next.
std::vector<std::string>& journal() {
  static std::vector<std::string> runs;
  return runs;
}

// A stand-alone command with no level base class, used as the replacement in the changeMap test,
// where its entry proves that the original did not run.
struct RecordCommand : foundation::Object, mvc::extensions::commandCenter::api::ICommand {
  void execute() override { journal().push_back("RecordCommand"); }
};
// Registers the class with its default constructor, which is what the injector needs to find it by
// type and create it.
INJECT_EXTERNAL_CLASS(RecordCommand, "tests.context.RecordCommand", nullptr, nullptr).ctor<>();

// The level's commands as the level injector makes them here: each run is
// written down, so the tests see which class and method an event ran.
namespace commands = vantrel::game::commands;
namespace analytics = vantrel::analytics::commands;
// Overrides the three single methods instead of execute, because one command class serves three
// events and the journal has to show which method was chosen.
struct Swipe : commands::SwipeCommand {
  void swipeStart() override { journal().push_back("swipeStart"); }
  void swipeNext() override { journal().push_back("swipeNext"); }
  void swipeEnd() override { journal().push_back("swipeEnd"); }
};
// The event and method names differ in part: startHints runs activateHints and stopHints runs
// deactivateHints, while the lock pair keeps its names.
struct Interaction : commands::InteractionCommand {
  void activateHints() override { journal().push_back("activateHints"); }
  void deactivateHints() override { journal().push_back("deactivateHints"); }
  void lockHints() override { journal().push_back("lockHints"); }
  void unlockHints() override { journal().push_back("unlockHints"); }
};
// Records a command that runs through execute. The name is static because instances are created by
// the injector without arguments; each Base gives a separate class and so a separate name.
template <class Base>
struct Recorded : Base {
  void execute() override { journal().push_back(name); }
  static inline std::string name;
};
// The third argument is the registered name of the base class, the same slot that record fills
// from classOf<Base>(). It ties the recording class to the command it stands in for.
INJECT_EXTERNAL_CLASS(Swipe, "tests.context.Swipe", "com.tramlo.vantrel.game.commands.SwipeCommand", nullptr).ctor<>();
INJECT_EXTERNAL_CLASS(Interaction, "tests.context.Interaction", "com.tramlo.vantrel.game.commands.InteractionCommand",
                      nullptr)
    .ctor<>();

template <class Base>
void record(inject::Injector& injector, const char* name) {
  // Set on each call, also when the class is registered already, since registration and naming are
  // independent.
  Recorded<Base>::name = name;
  auto& registry = inject::reflection::ClassRegistry::instance();
  // The registry is shared by the whole process while the fixture configures a new level injector
  // per test, so without this check the second test would register the class again.
  if (!registry.byType(typeid(Recorded<Base>)))
    inject::reflection::ClassBuilder<Recorded<Base>>((std::string("tests.context.") + name).c_str(),
                                                     inject::reflection::classOf<Base>()->name().c_str(), nullptr)
        .template ctor<>();
  // The keyword template is required here because the type returned by map<Base>() depends on
  // Base.
  injector.map<Base>().template toType<Recorded<Base>>();
}

// Maps under the base classes, since those are what the level configuration names for its events.
// The injector then creates the recording subclass whenever the base is asked for.
void recordLevelCommands(inject::Injector& injector) {
  injector.map<commands::SwipeCommand>().toType<Swipe>();
  injector.map<commands::InteractionCommand>().toType<Interaction>();
  record<commands::GameLoseCommand>(injector, "GameLoseCommand");
  record<commands::ContinueGameCommand>(injector, "ContinueGameCommand");
  record<commands::UpdateMovesCountCommand>(injector, "UpdateMovesCountCommand");
  record<analytics::AnalyticsLevelCompleteCommand>(injector, "AnalyticsLevelCompleteCommand");
  record<analytics::AnalyticsLevelFailCommand>(injector, "AnalyticsLevelFailCommand");
  record<analytics::AnalyticsLevelCloseCommand>(injector, "AnalyticsLevelCloseCommand");
  record<analytics::AnalyticsLevelStartCommand>(injector, "AnalyticsLevelStartCommand");
  record<analytics::AnalyticsBoosterUseCommand>(injector, "AnalyticsBoosterUseCommand");
  record<analytics::AnaliticsCombinationsCommand>(injector, "AnaliticsCombinationsCommand");
}

// The title's configuration: maps the level's classes into the level
// injector, or fails as a missing mapping does.
struct FakeConfiguration : foundation::Object, vantrel::IGameConfiguration {
  void configureMatch3LogicClasses(const std::shared_ptr<inject::Injector>& gameInjector) override {
    // Stored before the failure check, so it is set on both paths. Tests compare it with
    // config.injector() to see that the title configured the level's injector and not the
    // application's.
    injector = gameInjector;
    // Thrown before anything is mapped, which leaves the constructor of the configuration to undo
    // whatever it had set up by then.
    if (fail) throw foundation::errors::Error("Critical ! No Game mapping for com.tramlo.vantrel.game.CombinationFinder|");
    // Also serves as a probe: tests look for this direct mapping after construction, after dispose
    // and after the headless variant has replaced it.
    gameInjector->map<vantrel::game::timeline::GameTimeline>().toSingleton<vantrel::game::timeline::GameTimeline>();
    // What the level's commands are injected with.
    auto& i = *gameInjector;
    i.map<vantrel::game::controllers::SwipeController>().toValue(
        Value(std::static_pointer_cast<foundation::Object>(std::make_shared<vantrel::game::controllers::SwipeController>())));
    i.map<vantrel::graphics::layers::HintsLayer>().asSingleton();
    i.map<vantrel::graphics::layers::FriendHelpLayer>().asSingleton();
    i.map<vantrel::graphics::layers::PlatformGlowLayer>().asSingleton();
    i.map<vantrel::graphics::fish::SquareAnimations>().asSingleton();
    i.map<vantrel::graphics::fish::SuperStoneAnimations>().asSingleton();
    i.map<vantrel::graphics::fish::SandAnimations>().asSingleton();
    i.map<vantrel::game::ScoreController>().toValue(
        Value(std::static_pointer_cast<foundation::Object>(std::make_shared<vantrel::game::ScoreController>())));
    // Value is built from a pointer to foundation::Object, so the lambda casts any shared pointer
    // up first. Being generic, it spares a cast at each mapping below.
    auto value = [&](auto object) { return Value(std::static_pointer_cast<foundation::Object>(object)); };
    i.map<vantrel::game::LevelCounter>().toValue(value(std::make_shared<vantrel::game::LevelCounter>()));
    i.map<vantrel::game::LevelCompleteController>().toValue(
        value(std::make_shared<vantrel::game::LevelCompleteController>()));
    // Mapped under the base type with the recording subclass behind it, so a command that asks for
    // the dialog manager gets the recorder.
    i.map<vantrel::windows::dialogManager::DialogManager>().toValue(
        value(std::make_shared<testsupport::RecordingDialogManager>()));
    i.map<vantrel::state::StateManager>().toValue(value(std::make_shared<vantrel::state::StateManager>()));
    i.map<vantrel::game::controllers::StartBoostersController>().toValue(
        value(std::make_shared<vantrel::game::controllers::StartBoostersController>()));
    // A board without its screen, as the headless board maps it.
    i.map<vantrel::ui::field::interfaces::IGameFieldUI>().toValue(Value());
    recordLevelCommands(*gameInjector);
  }
  // Shares ownership of the level injector, which therefore stays alive as long as the fixture's
  // configuration object does.
  std::shared_ptr<inject::Injector> injector;
  bool fail = false;
};

// The order matters, since names() is compared with it element by element. It puts
// updateMovesCount at position 9, which the changeMap test uses as an index.
const std::vector<std::string> kFieldEvents{"swipeStart", "swipeNext",  "swipeEnd",     "startHints",
                                            "stopHints",  "lockHints",  "unlockHints",  "changeState",
                                            "continueGame", "updateMovesCount"};
// Kept apart because the editor platform gets none of them. Elsewhere they follow the field
// events, making 16 in total.
const std::vector<std::string> kAnalyticsEvents{"levelComplete", "failLevel",  "closeLevel",
                                                "startLevel",    "boosterUse", "combinationsToAnalitics"};

class LevelContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The journal outlives a test, so entries of the previous one have to go first.
    journal().clear();
    // Any platform that counts as the editor would drop the analytics commands. The setting is
    // static, so TearDown sets it back and a test that changes it does not affect the next.
    vantrel::PlatformInfo::setSocialPlatform("GP");
    app = std::make_shared<Context>();
    // Installed before initialize; the dispatcher fetched at the end of SetUp comes from this
    // extension.
    app->install<mvc::extensions::eventDispatcher::EventDispatcherExtension>();
    app->initialize();
    // Has to be mapped before a test constructs a GameContextConfig, because the constructor
    // already has the level injector filled by it.
    app->injector()->map<vantrel::IGameConfiguration>().toValue(Value(std::static_pointer_cast<foundation::Object>(configuration)));
    dispatcher = app->injector()->getInstance<IEventDispatcher>();
  }
  void TearDown() override { vantrel::PlatformInfo::setSocialPlatform(""); }

  // What the event ran.
  std::vector<std::string> run(const std::string& type) {
    // Cleared so that the returned list belongs to this one event; an empty result means that no
    // recording command ran.
    journal().clear();
    // The board's input sends swipe events, play its game events.
    if (type.rfind("swipe", 0) == 0) {
      vantrel::graphics::events::SwipeEvent e(type);
      dispatcher->dispatchEvent(e);
    } else {
      vantrel::graphics::M3GameEvent e(type);
      dispatcher->dispatchEvent(e);
    }
    // Returned as a copy, so the next run can clear the journal without changing a result that a
    // test still holds.
    return journal();
  }
  // Asks the application's dispatcher directly, so it sees a listener even if dispatching would
  // leave nothing in the journal.
  bool anyListens(const std::vector<std::string>& types) const {
    for (const auto& type : types)
      if (dispatcher->hasEventListener(type)) return true;
    return false;
  }
  // Keeps the order of commandsList, so a comparison also notices commands that were added in a
  // different order.
  std::vector<std::string> names(const GameContextConfig& config) const {
    std::vector<std::string> out;
    for (const auto& entry : config.commandsList()) out.push_back(entry.first);
    return out;
  }

  std::shared_ptr<FakeConfiguration> configuration = std::make_shared<FakeConfiguration>();
  std::shared_ptr<Context> app;
  std::shared_ptr<IEventDispatcher> dispatcher;
};

}  // namespace

TEST_F(LevelContextTest, BuildsAChildContextWithTheLevelCommands) {
  GameContextConfig config(app);
  std::shared_ptr<inject::Injector> injector = config.injector();

  // An assertion and not an expectation, because the next line reads the first child.
  ASSERT_EQ(app->children().size(), 1u);
  EXPECT_TRUE(app->children()[0]->initialized());
  EXPECT_EQ(injector->parentInjector(), app->injector().get());
  // The level injector answers for its own type, so classes created in the level get it and not
  // the parent's.
  EXPECT_EQ(injector->getInstance<inject::Injector>(), injector);
  EXPECT_EQ(configuration->injector, injector);
  EXPECT_TRUE(injector->hasDirectMapping<vantrel::game::timeline::GameTimeline>());

  // Puts field and analytics events together in the order the configuration lists them. The table
  // below runs parallel to it.
  std::vector<std::string> events = kFieldEvents;
  events.insert(events.end(), kAnalyticsEvents.begin(), kAnalyticsEvents.end());
  EXPECT_EQ(names(config), events);

  // Entry i names what event i must run: position 3, startHints, runs activateHints, and position
  // 7, changeState, runs GameLoseCommand. Adding an event means adding a line at the same position
  // here.
  const std::vector<std::string> ran{"swipeStart",
                                     "swipeNext",
                                     "swipeEnd",
                                     "activateHints",
                                     "deactivateHints",
                                     "lockHints",
                                     "unlockHints",
                                     "GameLoseCommand",
                                     "ContinueGameCommand",
                                     "UpdateMovesCountCommand",
                                     "AnalyticsLevelCompleteCommand",
                                     "AnalyticsLevelFailCommand",
                                     "AnalyticsLevelCloseCommand",
                                     "AnalyticsLevelStartCommand",
                                     "AnalyticsBoosterUseCommand",
                                     "AnaliticsCombinationsCommand"};
  // Comparing with a list of one also catches an event that ran two commands.
  for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(run(events[i]), std::vector<std::string>{ran[i]}) << events[i];
  config.dispose();
}

TEST_F(LevelContextTest, DisposeUnmapsTheCommandsAndTakesTheContextDown) {
  auto config = std::make_shared<GameContextConfig>(app);
  // Holding the injector past dispose makes it possible to check below that its mappings were
  // removed.
  std::shared_ptr<inject::Injector> injector = config->injector();
  // Shows that the command works before dispose; without it, the empty result afterwards would
  // prove little.
  ASSERT_EQ(run("swipeStart"), std::vector<std::string>{"swipeStart"});

  config->dispose();

  EXPECT_TRUE(run("swipeStart").empty());
  EXPECT_FALSE(anyListens(kFieldEvents));
  EXPECT_FALSE(anyListens(kAnalyticsEvents));
  EXPECT_TRUE(app->children().empty());
  // The mapping of the injector to itself has to go along with the title's own mappings, so that
  // the injector no longer hands itself out.
  EXPECT_FALSE(injector->hasDirectMapping<inject::Injector>());
  EXPECT_FALSE(injector->hasDirectMapping<vantrel::game::timeline::GameTimeline>());
}

TEST_F(LevelContextTest, TheEditorGetsNoAnalyticsCommands) {
  // Replaces the platform from SetUp and must come before the constructor, where the commands are
  // mapped.
  vantrel::PlatformInfo::setSocialPlatform("EDITOR");
  GameContextConfig config(app);
  EXPECT_EQ(names(config), kFieldEvents);
  EXPECT_FALSE(anyListens(kAnalyticsEvents));
  EXPECT_TRUE(run("levelComplete").empty());
  // The field commands still run, so leaving out analytics does not disturb the rest.
  EXPECT_EQ(run("swipeEnd"), std::vector<std::string>{"swipeEnd"});
  config.dispose();
}

TEST_F(LevelContextTest, ChangeMapLeavesOneCommandAndDisposeUnmapsTheNewOne) {
  GameContextConfig config(app);
  // Names the event, the command to remove and the one to put in its place. If the old one stayed
  // mapped, run would return two entries.
  config.changeMap("updateMovesCount", classOf<vantrel::game::commands::UpdateMovesCountCommand>(),
                   classOf<RecordCommand>());

  EXPECT_EQ(run("updateMovesCount"), std::vector<std::string>{"RecordCommand"});
  // The entry is replaced in place: the list stays at 16 and updateMovesCount keeps position 9,
  // now with the new class.
  EXPECT_EQ(config.commandsList().size(), kFieldEvents.size() + kAnalyticsEvents.size());
  EXPECT_EQ(config.commandsList()[9].first, "updateMovesCount");
  EXPECT_EQ(config.commandsList()[9].second, classOf<RecordCommand>());

  // The list must hold the new class by now, because dispose has to unmap the replacement and not
  // the command the level began with.
  config.dispose();
  EXPECT_FALSE(dispatcher->hasEventListener("updateMovesCount"));
  EXPECT_TRUE(run("updateMovesCount").empty());
}

TEST_F(LevelContextTest, AFailedConfigurationLeavesNothingBehind) {
  configuration->fail = true;
  try {
    // When a constructor throws, the destructor of that object does not run. The child context and
    // any command mappings must therefore be cleaned up inside the constructor before the error
    // leaves it.
    GameContextConfig config(app);
    FAIL() << "construction went through";
  } catch (const foundation::errors::Error& e) {
    // The text arrives unchanged, so cleaning up must not swallow the title's error or replace it
    // with another.
    EXPECT_STREQ(e.what(), "Critical ! No Game mapping for com.tramlo.vantrel.game.CombinationFinder|");
  }
  // The application context is used after the failure to show that no child and no listener stayed
  // attached to it.
  EXPECT_TRUE(app->children().empty());
  EXPECT_FALSE(anyListens(kFieldEvents));
  EXPECT_FALSE(anyListens(kAnalyticsEvents));
}

TEST_F(LevelContextTest, TheLevelStateMakesItFromTheMappedClass) {
  // The application maps the class under the configuration name; the level
  // state makes one with the application context.
  app->injector()
      ->map<GameContextConfig>(GameContextConfig::CONFIG_CLASS)
      .toValue(classOf<GameContextConfig>()->toValue());
  // The mapped value is the class description itself and not an instance, so asking for it creates
  // no level context.
  Value mapped = app->injector()->getInstance(classOf<GameContextConfig>(), GameContextConfig::CONFIG_CLASS);
  auto* type = dynamic_cast<const inject::reflection::ClassInfo*>(mapped.asObject().get());
  ASSERT_EQ(type, classOf<GameContextConfig>());

  // Creates the object through the registry with the application context as its constructor
  // argument. The cast yields null if the registry made something else, which the next assertion
  // catches.
  auto config = std::dynamic_pointer_cast<GameContextConfig>(inject::reflection::ClassRegistry::createInstance(
      type, {Value(std::static_pointer_cast<foundation::Object>(app))}));
  ASSERT_NE(config, nullptr);
  // Shows that the context passed as an argument became the parent, just as with a directly
  // constructed configuration.
  EXPECT_EQ(config->injector()->parentInjector(), app->injector().get());
  EXPECT_EQ(run("startHints"), std::vector<std::string>{"activateHints"});
  config->dispose();
}

TEST_F(LevelContextTest, TheHeadlessCopyKeepsItsEventsToItself) {
  // Built on the same application context as the normal configuration, so any event it shared
  // would show up on the fixture's dispatcher.
  GameContextConfigUnitTest config(app);
  std::shared_ptr<inject::Injector> injector = config.injector();

  EXPECT_TRUE(config.commandsList().empty());
  EXPECT_FALSE(anyListens(kFieldEvents));
  EXPECT_FALSE(anyListens(kAnalyticsEvents));
  // The level injector must supply a dispatcher of its own. Had it fallen back to the parent's
  // mapping, this would be the same pointer as the application's.
  auto own = injector->getInstance<IEventDispatcher>();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, dispatcher);
  // Unlike the normal configuration, this one does not map the injector under its own type.
  EXPECT_FALSE(injector->hasDirectMapping<inject::Injector>());
  EXPECT_EQ(configuration->injector, injector);

  // Its own kinds replace the title's, mapped after the configuration ran.
  auto& registry = inject::reflection::ClassRegistry::instance();
  // Looks up the class of the object actually created, so the name reveals the subclass behind the
  // base type that was asked for.
  EXPECT_EQ(registry.classOf(*injector->getInstance<vantrel::game::unitTest::behaviorPatterns::HintsManager>())->name(),
            "com.tramlo.vantrel.game.unitTest.behaviorPatterns.HintsManagerUnitTest");
  // The fake configuration had mapped the plain GameTimeline as a singleton. Seeing another class
  // here shows that the headless mapping came later and won.
  EXPECT_EQ(registry.classOf(*injector->getInstance<vantrel::game::timeline::GameTimeline>())->name(),
            "com.tramlo.admin.unitTest.GameTimelineUnitTest");
  config.dispose();
  // Dispose detaches the child context here too, although there were no commands to unmap.
  EXPECT_TRUE(app->children().empty());
}
