// The title's map dialogs: the mail on the map menu dialog's mail tab, and
// the chest present of a bonus location once a run.
#include <gtest/gtest.h>

#include "pollek/map/MapVisitFixture.h"
#include "pollek/states/PollekMapStateDialogsHelper.h"
#include "vantrel/domain/mails/MailManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace {

using foundation::Value;

struct WaitingMail : vantrel::domain::mails::MailManager {
  bool waiting = false;
  bool hasNewMail() const override { return waiting; }
};

// The pass's state, set as the engine's pass sets it.
struct Helper : pollek::states::PollekMapStateDialogsHelper {
  void pass(vantrel::state::MapState* map, vantrel::domain::M3User* user, int opened) {
    _mapState = map;
    _user = user;
    _windowCount = opened;
  }
};

struct TitleMapDialogs : maptest::MapVisit {
  Helper title;
  std::shared_ptr<WaitingMail> mail = std::make_shared<WaitingMail>();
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
  for (const Case& c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.waiting) + " " + std::to_string(c.opened));
    dialogs->requests.clear();
    mail->waiting = c.waiting;
    title.pass(nullptr, repository->user(), c.opened);
    title.showMailDialog();
    ASSERT_EQ(dialogs->requests.size(), c.asks ? 1u : 0u);
    if (!c.asks) continue;
    EXPECT_EQ(dialogs->requests[0].name, "MAP_MENU_DIALOG");
    auto p = std::dynamic_pointer_cast<vantrel::windows::dialogManager::dialogWindowParams::MapMenuDialogParams>(
        dialogs->requests[0].params);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->tab, "MAIL");
    EXPECT_EQ(title.windowCount(), 1);
  }
}

TEST_F(TitleMapDialogs, TheChestPresentOpensOnceARunOnAnUnfinishedBonusLocation) {
  livingPlayer(Value::array({level(100001, 0, false)}), 5,
               Value::map({{"locations", Value::array({Value::map({{"location", Value(1)}}),
                                                       Value::map({{"location", Value(1001)}})})}}));
  demoBundle(1001);
  auto& onBonus = visit(1001);
  title.pass(&onBonus, repository->user(), 0);
  title.checkChestPresentDialog();
  EXPECT_EQ(requested(), std::vector<std::string>{"PresentDialogTemplate"});
  title.checkChestPresentDialog();
  EXPECT_EQ(requested().size(), 1u) << "once a run";
  EXPECT_TRUE(title.presentDialogShowed());
}

TEST_F(TitleMapDialogs, NoChestPresentOnAnOrdinaryLocation) {
  livingPlayer(Value::array({level(1, 0, false)}));
  auto& onMain = visit(1);
  title.pass(&onMain, repository->user(), 0);
  title.checkChestPresentDialog();
  title.showBonusLocOpenDialog();
  EXPECT_TRUE(requested().empty());
  EXPECT_FALSE(title.presentDialogShowed());
}

}  // namespace
