// The pause dialog over a level: continuing resumes it once, quitting ends it
// through "level.close" on the device and against the game test server, and
// an error reply leaves the player free to quit again or play on.
#include <gtest/gtest.h>

#include "LevelDialogsFixture.h"
#include "foundation/events/Event.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/analytics/M3AnalyticsEvent.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/fuuu/FuuuChecker.h"
#include "vantrel/windows/gamePauseDialog/GamePauseDialog.h"

namespace leveldialogs {
namespace {

using vantrel::windows::gamePauseDialog::GamePauseDialog;

// A near-miss checker whose answer the test sets.
class SetFuuu : public vantrel::game::fuuu::FuuuChecker {
 public:
  SetFuuu() : FuuuChecker({}, nullptr) {}
  bool isFuuu() override { return near; }
  bool near = false;
};

class PauseDialog : public LevelDialogs {
 protected:
  // Opens the pause dialog over the level and lets it finish opening.
  GamePauseDialog* open(const std::shared_ptr<PlayedLevel>& level, std::shared_ptr<SetFuuu> fuuu = nullptr) {
    manager->setWaitScreenVisible(true);
    manager->createWindow("GamePauseTemplate", std::make_shared<P::GamePauseWindowParams>(level, fuuu));
    run(0.4);
    return current<GamePauseDialog>();
  }
  void listenCloseLevel(PlayedLevel& level) {
    level.bus->addEventListener("closeLevel", foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
                                  if (auto* event = dynamic_cast<vantrel::analytics::M3AnalyticsEvent*>(&e))
                                    closeLevel.push_back(event->data().toBool());
                                }));
  }
  std::size_t levelCloses() {
    std::size_t n = 0;
    for (const auto& received : server->received()) {
      const std::string line = received.call + servercalls::text(received.commands);
      for (std::size_t at = line.find("level.close"); at != std::string::npos; at = line.find("level.close", at + 1)) ++n;
    }
    return n;
  }
  std::vector<bool> closeLevel;
};

TEST_F(PauseDialog, ContinueCloseAndTheBackKeyResumeTheLevelOnceAndReportTheirButton) {
  struct Case {
    const char* how;
    const char* button;  // none: the back key
    const char* event;
  };
  const Case cases[] = {{"continue", "PopupCanvas.ButtonContinue", "Interface: Pause:btnOk"},
                        {"close", "PopupCanvas.ButtonClose", "Interface: Pause:btnClose"},
                        {"back key", nullptr, "Interface: Pause:btnClose"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    analytics.designs.clear();
    auto level = std::make_shared<PlayedLevel>(2);
    auto* dialog = open(level);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(manager->isWaitViewVisible()) << "the wait screen the level state put up is gone";
    ASSERT_FALSE(analytics.designs.empty());
    EXPECT_EQ(analytics.designs[0].event, "Interface:Pause:PauseAppeared");
    EXPECT_EQ(analytics.designs[0].area, vantrel::analytics::M3Analytics::areaLevel(2));
    if (c.button)
      tap(dialog->getElement(c.button));
    else
      EXPECT_TRUE(manager->onEscapeButtonClicked());
    EXPECT_EQ(level->resumed, 0) << "the level resumes when the dialog is gone";
    run(0.5);
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(level->resumed, 1);
    EXPECT_EQ(level->finished, 0);
    EXPECT_TRUE(analytics.has(c.event)) << analytics.designs.back().event;
    EXPECT_EQ(analytics.designs.back().area, vantrel::analytics::M3Analytics::areaLevel(2));
  }
}

// Quitting on the device (offline: the local answer), on a mobile build
// online (the local answer, the call parked for the server) and on a browser
// build (the server's own answer).
TEST_F(PauseDialog, QuitEndsTheLevelThroughLevelCloseOnceWithTheNearMissFlag) {
  struct Case {
    const char* name;
    bool mobile, online, near;
  };
  const Case cases[] = {{"offline", true, false, true}, {"mobile online", true, true, false}, {"browser", false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setMobile(c.mobile);
    if (connector->online() != c.online) goOnline(c.online);
    beginLevel(2);
    rules = [](const std::string& call, const Value&) {
      if (call != "level.close") return Value();
      return Value::map({{"response", Value::map({{"ended", Value::map({{"level", 2}, {"completed", 0}, {"scores", 0}})}})}});
    };
    const std::size_t heardBefore = levelCloses();
    auto level = std::make_shared<PlayedLevel>(2);
    closeLevel.clear();
    listenCloseLevel(*level);
    auto fuuu = std::make_shared<SetFuuu>();
    fuuu->near = c.near;
    auto* dialog = open(level, fuuu);
    ASSERT_NE(dialog, nullptr);
    vantrel::domain::M3Repository::getInstance()->levelResult().clean();
    auto* exit = dialog->getElement("PopupCanvas.ButtonExit");
    tap(exit);
    tap(exit);
    EXPECT_EQ(closeLevel, std::vector<bool>{c.near}) << "one quit, with the near miss of that moment";
    ASSERT_TRUE(runUntil([&] { return level->finished > 0; })) << "no reply reached the dialog";
    if (c.online) {
      connector->flush();
      pump([&] { return idle() && connector->parked().empty(); });
      EXPECT_EQ(levelCloses(), heardBefore + 1) << heard();
    } else {
      EXPECT_EQ(levelCloses(), heardBefore) << "offline the local answer serves";
    }
    EXPECT_EQ(level->finished, 1);
    EXPECT_FALSE(manager->isWaitViewVisible());
    const auto& result = vantrel::domain::M3Repository::getInstance()->levelResult();
    EXPECT_EQ(result.result().value_or(""), "level_quit");
    ASSERT_TRUE(result.endedLevel());
    EXPECT_EQ(result.endedLevel()->level(), 2);
    EXPECT_EQ(result.openedLevel(), nullptr);
    EXPECT_TRUE(analytics.has("Interface: Pause:btnQuit"));
    run(0.5);
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(level->resumed, 0) << "a quit level is not resumed";
    rules = nullptr;
  }
}

// An error reply to "level.close" (here the device's answer for a level it
// has no record of): the wait screen goes, and the player can quit again
// once the call can succeed, or go on playing.
TEST_F(PauseDialog, AfterAnErrorReplyThePlayerCanQuitAgainOrResume) {
  int level = 4;
  for (bool retry : {true, false}) {
    SCOPED_TRACE(retry ? "quit again" : "resume");
    ++level;
    ASSERT_FALSE(levelOnDevice(level).isMap());
    auto played = std::make_shared<PlayedLevel>(level);
    auto* dialog = open(played);
    ASSERT_NE(dialog, nullptr);
    const auto mark = logMark();
    tap(dialog->getElement("PopupCanvas.ButtonExit"));
    ASSERT_TRUE(runUntil([&] { return logged("end level data error pause", mark); }));
    EXPECT_FALSE(manager->isWaitViewVisible());
    EXPECT_FALSE(dialog->exitLocked());
    EXPECT_EQ(current<GamePauseDialog>(), dialog) << "the dialog stays for the player";
    EXPECT_EQ(played->finished, 0);
    if (retry) {
      beginLevel(level);
      tap(dialog->getElement("PopupCanvas.ButtonExit"));
      ASSERT_TRUE(runUntil([&] { return played->finished > 0; }));
      EXPECT_EQ(played->finished, 1);
      EXPECT_EQ(levelOnDevice(level)["loseStreak"].toInt(), 1) << "the quit counts as a loss";
      run(0.5);
      EXPECT_EQ(played->resumed, 0);
    } else {
      tap(dialog->getElement("PopupCanvas.ButtonContinue"));
      run(0.5);
      EXPECT_EQ(played->resumed, 1);
      EXPECT_EQ(played->finished, 0);
    }
    EXPECT_EQ(current(), nullptr);
  }
}

// A record of another kind (or none) refuses the window: reported, the wait
// screen gone, and the queue goes on.
TEST_F(PauseDialog, AWrongRecordIsReportedAndTheNextDialogOpens) {
  const std::shared_ptr<foundation::Object> records[] = {
      nullptr, std::make_shared<P::LevelWinWindowParams>(nullptr, nullptr, 0, nullptr, P::Requirements{}, Value())};
  for (const auto& record : records) {
    const auto mark = logMark();
    manager->setWaitScreenVisible(true);
    manager->createWindow("GamePauseTemplate", record);
    manager->createWindow("AlertDialog");
    run(0.4);
    EXPECT_TRUE(logged("GamePauseWindowParams", mark));
    EXPECT_FALSE(manager->isWaitViewVisible());
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->getName(), "AlertDialog");
    manager->closeAll();
    run(0.5);
  }
}

}  // namespace
}  // namespace leveldialogs
