// Which of the title's classes the injectors answer with, and for how long.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/errors/Error.h"
#include "host/headless/HeadlessEngine.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/configurations/PollekConfiguration.h"
#include "pollek/game/PollekCombinationFinder.h"
#include "pollek/game/PollekScoreController.h"
#include "pollek/graphics/PollekStoneAssets.h"
#include "pollek/graphics/PollekStoneViewClassMap.h"
#include "pollek/tutorial/PollekTutorialMessage.h"
#include "pollek/tutorial/PollekTutorialStepsFactory.h"
#include "pollek/ui/PollekRewardsIconHelper.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/StoneViewClassMap.h"
#include "vantrel/tutorial/ITutorialMessage.h"
#include "vantrel/tutorial/TutorialStepsFactory.h"
#include "vantrel/ui/IRewardsIconHelper.h"
#include "pollek/loader/PollekCoreLoader.h"
#include "pollek/ui/field/PollekGameFieldUI.h"
#include "pollek/windows/PollekDialogManager.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/CombinationFinder.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/loader/CoreLoader.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace {

using inject::reflection::classOf;
using pollek::configurations::PollekConfiguration;

// The board builder's rule for its component types, on a level's injector.
class ComponentBuilder : public vantrel::FieldBuilder {
 public:
  // Keeps a plain pointer to the level's injector, which must therefore outlive the builder.
  explicit ComponentBuilder(inject::Injector& level) { _injector = &level; }
};

// The title's match-3 set without the board screen.
class WithoutBoardScreen : public PollekConfiguration {
 public:
  // Makes the full set of bindings first and then takes one away, so the gap is the sole
  // difference from the title's own set.
  void internalConfigureMatch3LogicClasses() override {
    PollekConfiguration::internalConfigureMatch3LogicClasses();
    _gameInjector->unmap(classOf<vantrel::ui::field::interfaces::IGameFieldUI>());
  }
};

// Builds an application injector configured by the title, with level injectors created below it on
// request. The title's bindings need some values that other parts of the engine supply in a
// running game, so configure maps those by hand.
class TitleConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override { configure(std::make_shared<PollekConfiguration>()); }
  // Child injectors go before the application's injector they were created from. The two static
  // holders are reset last, since what they keep would otherwise carry over into the next test.
  // The list of levels is emptied as well, which lets a test call this itself, configure again,
  // and have the framework call it a second time at the end.
  void TearDown() override {
    for (auto& level : levels) level->teardown();
    levels.clear();
    app->teardown();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  }
  // Replaces both the configuration and the application injector. SetUp calls it with the title's
  // configuration, and a test that wants another one calls TearDown first so the old injectors are
  // closed before they are dropped.
  void configure(std::shared_ptr<PollekConfiguration> value) {
    configuration = std::move(value);
    app = std::make_shared<inject::Injector>();
    // What the catalogue is given at the start.
    app->map(classOf<vantrel::location::LevelsManager>())
        .toValue(foundation::Value(std::make_shared<vantrel::location::LevelsManager>()));
    // The dispatcher is mapped under its interface, while the value is handed over as a pointer to
    // the common Object base.
    app->map(classOf<foundation::events::IEventDispatcher>())
        .toValue(foundation::Value(std::static_pointer_cast<foundation::Object>(
            std::make_shared<foundation::events::EventDispatcher>())));
    // What a level's parts are given by the board builder.
    app->map(classOf<vantrel::game::GameField>()).toValue(foundation::Value(std::make_shared<vantrel::game::GameField>()));
    app->map(classOf<vantrel::game::generators::RandomGenerator>())
        .toValue(foundation::Value(std::make_shared<vantrel::game::generators::RandomGenerator>()));
    app->map(classOf<vantrel::game::core::controllers::bossFight::BossAIController>())
        .toValue(foundation::Value(std::make_shared<vantrel::game::core::controllers::bossFight::BossAIController>()));
    app->map(classOf<vantrel::game::LevelCounter>())
        .toValue(foundation::Value(std::make_shared<vantrel::game::LevelCounter>()));
    app->map(classOf<vantrel::FieldBuilderDO>()).toValue(foundation::Value(std::make_shared<vantrel::FieldBuilderDO>()));
    // The configuration binds on this injector, so it has to be set before the two configure
    // calls.
    configuration->injector = app;
    configuration->configureCoreClasses();
    configuration->internalConfigureUIClasses();
  }
  // A level's context: its own injector below the application's.
  std::shared_ptr<inject::Injector> level() {
    // Each call gives a new child, so two calls stand for two separate levels. The child is
    // remembered for TearDown only after its configuration has succeeded.
    auto injector = app->createChildInjector();
    configuration->configureMatch3LogicClasses(injector);
    levels.push_back(injector);
    return injector;
  }

  std::shared_ptr<PollekConfiguration> configuration;
  std::shared_ptr<inject::Injector> app;
  std::vector<std::shared_ptr<inject::Injector>> levels;
};

// The two loader types must lead to one object: a second catalogue behind the base type would not
// know what was loaded through the first. Asking again for either loader type, or for the dialog
// manager, must not make another.
TEST_F(TitleConfigurationTest, OneCatalogueAnswersBothLoaderTypesAndTheDialogManagerIsTheTitles) {
  auto loader = app->getInstance<vantrel::loader::CoreLoader>();
  ASSERT_TRUE(std::dynamic_pointer_cast<pollek::loader::PollekCoreLoader>(loader));
  EXPECT_EQ(app->getInstance<vantrel::loader::CoreLoaderBase>(), loader);
  EXPECT_EQ(app->getInstance<vantrel::loader::CoreLoader>(), loader);
  auto dialogs = app->getInstance<vantrel::windows::dialogManager::DialogManager>();
  EXPECT_TRUE(std::dynamic_pointer_cast<pollek::windows::PollekDialogManager>(dialogs));
  EXPECT_EQ(app->getInstance<vantrel::windows::dialogManager::DialogManager>(), dialogs);
}

// The same type has two lifetimes. On the application injector two requests give two controllers,
// while in a level the one made by the board builder is the one later requests receive.
TEST_F(TitleConfigurationTest, ScoreControllersAreNewOnTheApplicationButOnePerLevel) {
  auto first = app->getInstance<vantrel::game::ScoreController>();
  auto second = app->getInstance<vantrel::game::ScoreController>();
  EXPECT_TRUE(std::dynamic_pointer_cast<pollek::game::PollekScoreController>(first));
  EXPECT_TRUE(std::dynamic_pointer_cast<pollek::game::PollekScoreController>(second));
  EXPECT_NE(first, second);

  auto context = level();
  ComponentBuilder builder(*context);
  // The builder has to run before the level's injector is asked, because the check is that the
  // injector answers with the component the builder made.
  const auto made = builder.initilizeComponents(
      {vantrel::FieldBuilder::Component::of(classOf<vantrel::game::ScoreController>())});
  ASSERT_EQ(made.size(), 1u);
  auto inLevel = context->getInstance<vantrel::game::ScoreController>();
  EXPECT_TRUE(std::dynamic_pointer_cast<pollek::game::PollekScoreController>(inLevel));
  // Compares addresses: an equal class would not be enough, since a second controller in the level
  // would keep its own score.
  EXPECT_EQ(inLevel.get(), made[0].get());
  EXPECT_EQ(context->getInstance<vantrel::game::ScoreController>(), inLevel);
}

TEST_F(TitleConfigurationTest, MatchFindersAreOnePerLevelContext) {
  // Two children of one application injector, to show that a finder is shared inside a level and
  // not between levels.
  auto one = level(), other = level();
  auto finder = one->getInstance<vantrel::game::CombinationFinder>();
  EXPECT_TRUE(std::dynamic_pointer_cast<pollek::game::PollekCombinationFinder>(finder));
  EXPECT_EQ(one->getInstance<vantrel::game::CombinationFinder>(), finder);
  EXPECT_NE(other->getInstance<vantrel::game::CombinationFinder>(), finder);
  EXPECT_TRUE(one->hasMapping(classOf<vantrel::ui::field::interfaces::IGameFieldUI>()));
  // The application injector must lack the binding, so the level's answer above comes from the
  // level's own configuration and not from its parent.
  EXPECT_FALSE(app->hasMapping(classOf<vantrel::ui::field::interfaces::IGameFieldUI>()))
      << "the board screen is a level's";
}

TEST_F(TitleConfigurationTest, ALevelWithoutTheBoardScreenBindingFailsItsCheck) {
  // SetUp has already configured the ordinary title, so that is closed by hand before the reduced
  // configuration takes its place.
  TearDown();
  configure(std::make_shared<WithoutBoardScreen>());
  // The child is created here and not through level(), which stores it only after configuring. The
  // configuration throws in this test, so the child must be in the list beforehand or TearDown
  // would not close it.
  auto injector = app->createChildInjector();
  levels.push_back(injector);
  try {
    configuration->configureMatch3LogicClasses(injector);
    // Reached only if nothing was thrown; it fails the test and leaves it.
    FAIL() << "the check passed";
  } catch (const foundation::errors::Error& e) {
    // The whole text is compared, so the board screen must be the one type the message reports. A
    // further missing binding would lengthen the message and fail here.
    EXPECT_EQ(std::string(e.what()),
              "Critical ! No Game mapping for " +
                  classOf<vantrel::ui::field::interfaces::IGameFieldUI>()->name() + "|");
  }
}

// The tutorial's bubble and steps and the stone assets live for the run; the
// stone views' table and the reward pictures are new on every request.
TEST_F(TitleConfigurationTest, TutorialAndAssetTypesAnswerTheTitlesClassesForTheirLifetimes) {
  host::headless::HeadlessEngine engine;  // the message bubble is a display object
  // One row for each bound type: the type asked for, a test for the title's class behind it, and
  // whether two requests share one object.
  struct Case {
    inject::ClassRef type;
    bool (*isTitles)(const std::shared_ptr<foundation::Object>&);
    bool shared;
  };
  // Makes a check for class T. The null pointer passed in serves only to deduce T and is never
  // followed. The plus sign turns the lambda, which captures nothing, into the plain function
  // pointer that Case stores.
  auto is = []<class T>(T*) {
    return +[](const std::shared_ptr<foundation::Object>& o) { return std::dynamic_pointer_cast<T>(o) != nullptr; };
  };
  using namespace pollek;
  const Case cases[] = {
      {classOf<vantrel::tutorial::ITutorialMessage>(), is((tutorial::PollekTutorialMessage*)nullptr), true},
      {classOf<vantrel::tutorial::TutorialStepsFactory>(), is((tutorial::PollekTutorialStepsFactory*)nullptr), true},
      {classOf<vantrel::graphics::StoneAssets>(), is((graphics::PollekStoneAssets*)nullptr), true},
      {classOf<vantrel::graphics::StoneViewClassMap>(), is((graphics::PollekStoneViewClassMap*)nullptr), false},
      {classOf<vantrel::ui::IRewardsIconHelper>(), is((ui::PollekRewardsIconHelper*)nullptr), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type->name());
    ASSERT_TRUE(app->hasMapping(c.type));
    // Both results are held at the same time. If the first were released before the second
    // request, a new object could get the old address and look shared.
    auto first = app->getInstance(c.type).as<foundation::Object>();
    auto second = app->getInstance(c.type).as<foundation::Object>();
    EXPECT_TRUE(c.isTitles(first));
    EXPECT_TRUE(c.isTitles(second));
    // One comparison covers both lifetimes: equal pointers are required for the first three rows
    // and different ones for the last two.
    EXPECT_EQ(first == second, c.shared);
  }
}

TEST_F(TitleConfigurationTest, TheInjectorsStoneAssetsBecomeTheEnginesInstance) {
  // The configuration has already run in SetUp, so an empty instance here shows that binding the
  // type does not build it. The request on the next line does, and also fills the static instance.
  EXPECT_EQ(vantrel::graphics::StoneAssets::getInstance(), nullptr) << "nothing is made when bound";
  auto assets = app->getInstance<vantrel::graphics::StoneAssets>();
  EXPECT_EQ(vantrel::graphics::StoneAssets::getInstance(), assets.get());
  // The singleton manager's reset drops it, as for one `create` made.
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  // The local pointer still owns the assets at this point, so the null comes from the reset
  // clearing the static instance and not from the object's end.
  EXPECT_EQ(vantrel::graphics::StoneAssets::getInstance(), nullptr);
}

// Only coins have a picture name that differs from the reward name; the other rewards tried here
// come back unchanged, with their capitals kept.
TEST(TitleRewardIcons, CoinsShowOneCoinEveryOtherRewardItsOwnPicture) {
  pollek::ui::PollekRewardsIconHelper icons;
  EXPECT_EQ(icons.getIcon("coins"), "coin_one");
  for (const char* name : {"Life", "unlimitedLives", "wand", "makeSuper"}) EXPECT_EQ(icons.getIcon(name), name);
}

}  // namespace
