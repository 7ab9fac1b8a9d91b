// The title's map dialogs: the mail on the map menu dialog's mail tab, and
// the chest present of a bonus location once a run.
#include <gtest/gtest.h>

#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/configurations/PollekConfiguration.h"
#include "pollek/map/MapVisitFixture.h"
#include "pollek/states/PollekMapStateDialogsHelper.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/domain/mails/MailManager.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/ui/BitmapFontsManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace {

using foundation::Value;

// Stands in for the mail manager with an answer the test can switch between cases.
struct WaitingMail : vantrel::domain::mails::MailManager {
  bool waiting = false;
  bool hasNewMail() const override { return waiting; }
};

// The pass's state, set as the engine's pass sets it.
struct Helper : pollek::states::PollekMapStateDialogsHelper {
  // The opened count is the number of windows this pass has already asked for. Both pointers are
  // only borrowed, so the map and the user must outlive the checks that follow.
  void pass(vantrel::state::MapState* map, vantrel::domain::M3User* user, int opened) {
    _mapState = map;
    _user = user;
    _windowCount = opened;
  }
};

struct TitleMapDialogs : maptest::MapVisit {
  Helper title;
  std::shared_ptr<WaitingMail> mail = std::make_shared<WaitingMail>();
  // The base SetUp runs first, and then the helper gets the recording dialog manager and the mail
  // stub by hand, without an injector. The helper is a member of the fixture, so its once a run
  // mark starts unset in each test.
  void SetUp() override {
    MapVisit::SetUp();
    title._dialogManager = dialogs;
    title._mailManager = mail;
  }
};

TEST_F(TitleMapDialogs, MailOpensTheMapMenuOnItsMailTabOnlyAsThePassFirstWindow) {
  struct Case {
    bool waiting;
    int opened;
    bool asks;
  };
  // Waiting mail opens the window at count 0, but not at count 1, where another window came first.
  // Without mail even an empty pass asks for nothing.
  for (const Case& c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.waiting) + " " + std::to_string(c.opened));
    // The recorder is shared by the cases, so the last case's request must go before the next is
    // counted.
    dialogs->requests.clear();
    mail->waiting = c.waiting;
    // The mail check works without a map, so none is given.
    title.pass(nullptr, repository->user(), c.opened);
    title.showMailDialog();
    ASSERT_EQ(dialogs->requests.size(), c.asks ? 1u : 0u);
    if (!c.asks) continue;
    EXPECT_EQ(dialogs->requests[0].name, "MAP_MENU_DIALOG");
    auto p = std::dynamic_pointer_cast<vantrel::windows::dialogManager::dialogWindowParams::MapMenuDialogParams>(
        dialogs->requests[0].params);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->tab, "MAIL");
    // The count has gone from 0 to 1, which tells the later checks of the same pass that a window
    // is already open.
    EXPECT_EQ(title.windowCount(), 1);
  }
}

TEST_F(TitleMapDialogs, TheChestPresentOpensOnceARunOnAnUnfinishedBonusLocation) {
  // Level 100001 is the first of bonus location 1001 and is not finished, and the player owns that
  // location. Both are needed for the present.
  livingPlayer(Value::array({level(100001, 0, false)}), 5,
               Value::map({{"locations", Value::array({Value::map({{"location", Value(1)}}),
                                                       Value::map({{"location", Value(1001)}})})}}));
  // The location's bundle has to be loaded before the visit that shows it.
  demoBundle(1001);
  auto& onBonus = visit(1001);
  title.pass(&onBonus, repository->user(), 0);
  title.checkChestPresentDialog();
  EXPECT_EQ(requested(), std::vector<std::string>{"PresentDialogTemplate"});
  title.checkChestPresentDialog();
  // The requests were not cleared in between, so a size of 1 means that the second call added
  // nothing.
  EXPECT_EQ(requested().size(), 1u) << "once a run";
  EXPECT_TRUE(title.presentDialogShowed());
}

TEST_F(TitleMapDialogs, NoChestPresentOnAnOrdinaryLocation) {
  livingPlayer(Value::array({level(1, 0, false)}));
  auto& onMain = visit(1);
  title.pass(&onMain, repository->user(), 0);
  title.checkChestPresentDialog();
  // The other bonus dialog must stay away as well, as location 1 is not a bonus location.
  title.showBonusLocOpenDialog();
  EXPECT_TRUE(requested().empty());
  EXPECT_FALSE(title.presentDialogShowed());
}

// The title's configuration hands the map its helper: one for the run (the
// chest present is once a run), with the title's dialog manager in it.
TEST(TitleMapDialogsBinding, TheTitlesConfigurationGivesTheMapTheTitlesHelperForTheWholeRun) {
  using inject::reflection::classOf;
  auto app = std::make_shared<inject::Injector>();
  app->map(classOf<vantrel::location::LevelsManager>())
      .toValue(Value(std::make_shared<vantrel::location::LevelsManager>()));
  app->map(classOf<foundation::events::IEventDispatcher>())
      .toValue(Value(std::static_pointer_cast<foundation::Object>(
          std::make_shared<foundation::events::EventDispatcher>())));
  auto configuration = std::make_shared<pollek::configurations::PollekConfiguration>();
  // The injector is set before configureCoreClasses, which makes its bindings there.
  configuration->injector = app;
  configuration->configureCoreClasses();

  auto helper = app->getInstance<vantrel::state::MapStateDialogsHelper>();
  EXPECT_TRUE(std::dynamic_pointer_cast<pollek::states::PollekMapStateDialogsHelper>(helper));
  // Asking again must give the same object; a new helper for each request would forget that the
  // present was shown.
  EXPECT_EQ(app->getInstance<vantrel::state::MapStateDialogsHelper>(), helper);
  ASSERT_TRUE(helper);
  EXPECT_EQ(helper->_dialogManager, app->getInstance<vantrel::windows::dialogManager::DialogManager>());

  // This test has no fixture to clean up after it. The fonts manager and the singletons are static
  // and would otherwise carry over into the next test of the process.
  app->teardown();
  vantrel::ui::BitmapFontsManager::setInstance(nullptr);
  vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
}

}  // namespace
