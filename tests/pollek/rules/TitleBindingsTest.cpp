// The title's rule objects as the application injector hands them out.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/configurations/PollekConfiguration.h"
#include "pollek/configurations/PollekGameConstants.h"
#include "pollek/game/PollekGiftHelper.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/gifts/GiftHelper.h"
#include "vantrel/gifts/M3GiftHelper.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/ui/BitmapFontsManager.h"

namespace {

using inject::reflection::classOf;

// The fixture gives a test a new application injector, filled by the title's configuration from
// the same two starting values. Tests then ask that injector, a child of it or the repository for
// an object and compare pointers, so equality here means the very same object and not an equal
// one.
class TitleBindings : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_shared<inject::Injector>();
    // What the catalogue is given at the start.
    app->map(classOf<vantrel::location::LevelsManager>())
        .toValue(foundation::Value(std::make_shared<vantrel::location::LevelsManager>()));
    // The dispatcher is bound under its interface, while the value is built from a pointer to the
    // common base class, hence the explicit cast.
    app->map(classOf<foundation::events::IEventDispatcher>())
        .toValue(foundation::Value(std::static_pointer_cast<foundation::Object>(
            std::make_shared<foundation::events::EventDispatcher>())));
    configuration = std::make_shared<pollek::configurations::PollekConfiguration>();
    // The configuration works on the injector held in this field, so it must be set before the
    // bindings are made.
    configuration->injector = app;
    configuration->configureCoreClasses();
  }
  // The font manager and the singletons are process-wide and would outlive the fixture. Clearing
  // them keeps a repository set up by one test from reaching the next.
  void TearDown() override {
    app->teardown();
    vantrel::ui::BitmapFontsManager::setInstance(nullptr);
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
  }

  std::shared_ptr<pollek::configurations::PollekConfiguration> configuration;
  std::shared_ptr<inject::Injector> app;
};

TEST_F(TitleBindings, TheRunHasOneSetOfTheTitlesConstantsSeenFromEveryLevel) {
  auto constants = app->getInstance<vantrel::configurations::IGameConstants>();
  ASSERT_NE(std::dynamic_pointer_cast<pollek::configurations::PollekGameConstants>(constants), nullptr);
  EXPECT_EQ(app->getInstance<vantrel::configurations::IGameConstants>(), constants);
  // A level asks its own injector: the run's object answers, so cleared ice
  // and puddles fly to their goals there.
  auto level = app->createChildInjector();
  // The child is given no binding of its own for the constants, so the lookup has to climb to the
  // application injector and return its object.
  EXPECT_EQ(level->getInstance<vantrel::configurations::IGameConstants>(), constants);
  const std::map<std::string, std::string> goals = {{"ice", "ice"}, {"puddle", "puddle"}};
  EXPECT_EQ(constants->concreteEffectToRequirementType(), goals);
  EXPECT_EQ(constants->moveClass(), pollek::configurations::PollekGameConstants::MOVE_CLASS);
  // The child goes first, while the parent it leans on is still up; the fixture tears the parent
  // down afterwards.
  level->teardown();
}

TEST_F(TitleBindings, TheGiftHelperIsTheTitlesOnePerRunAndAsksThroughTheFriendsList) {
  auto gifts = app->getInstance<vantrel::gifts::GiftHelper>();
  ASSERT_NE(std::dynamic_pointer_cast<pollek::game::PollekGiftHelper>(gifts), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<vantrel::gifts::M3GiftHelper>(gifts), nullptr);
  EXPECT_EQ(app->getInstance<vantrel::gifts::GiftHelper>(), gifts);
  EXPECT_TRUE(gifts->giftRequestFriendList());
  // The engine's helpers keep the network's request box.
  EXPECT_FALSE(vantrel::gifts::GiftHelper().giftRequestFriendList());
  // Both engine helpers answer false, which shows that the true above comes from the title's class
  // and is not inherited.
  EXPECT_FALSE(vantrel::gifts::M3GiftHelper().giftRequestFriendList());
}

TEST_F(TitleBindings, TheRepositoryAnswersTheTitlesBoundGiftHelperAndItsOwnOnlyWhenNoneIsBound) {
  auto* repository = vantrel::domain::M3Repository::getInstance();
  repository->injector(app);
  auto* gifts = repository->giftHelper();
  // The repository hands out a raw pointer. The temporary shared pointer on the right is gone
  // after this line, so the later uses rely on the injector keeping the helper alive.
  EXPECT_EQ(gifts, app->getInstance<vantrel::gifts::GiftHelper>().get());
  ASSERT_NE(dynamic_cast<pollek::game::PollekGiftHelper*>(gifts), nullptr);
  EXPECT_TRUE(gifts->giftRequestFriendList());
  EXPECT_EQ(repository->giftHelper(), gifts) << "one helper for the run";
  // Without the application's bindings: the engine's own, kept.
  repository->injector(nullptr);
  // The bound helper still exists in the injector at this point, so its address cannot be reused
  // and the inequality below is a real one.
  auto* own = repository->giftHelper();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, gifts);
  EXPECT_FALSE(own->giftRequestFriendList());
  EXPECT_EQ(repository->giftHelper(), own);
}

}  // namespace
