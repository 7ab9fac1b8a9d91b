// The win: reported to the server as soon as the level is won, and shown by
// the win dialog with its stars, score, rewards and friends' top, leading out
// of the level or to the best result dialog.
#include <gtest/gtest.h>

#include "LevelDialogsFixture.h"
#include "display/text/TextField.h"
#include "pollek/windows/PollekLevelWinDialog.h"
#include "pollek/windows/PollekTemplateDialog.h"
#include "host/services/SocialNetworkSimulator.h"
#include "vantrel/analytics/FirebaseEventSender.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/user/UserCurrency.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/net/methods/UserMethods.h"
#include "vantrel/social/SimulatedSocialApi.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/ui/constructor/TemplateData.h"
#include "vantrel/windows/FriendsTopPanel.h"
#include "vantrel/windows/LevelWinDialog.h"

namespace leveldialogs {
namespace {

using vantrel::windows::LevelWinDialog;

class RecordingJingles : public vantrel::sound::SoundManager {
 public:
  void playJingle(const std::string& id, Callback0 = nullptr) override { played.push_back(id); }
  std::vector<std::string> played;
};

class WinDialog : public LevelDialogs {
 protected:
  void SetUp() override {
    LevelDialogs::SetUp();
    jingles = std::make_shared<RecordingJingles>();
    vantrel::domain::M3Repository::getInstance()->soundManager(jingles);
    // The next dialog after a beaten friend: the title's own once it registers one, else a plain window.
    if (!manager->helper().isDialogRegistred("BestResultTemplate"))
      manager->helper().registerDialog("BestResultTemplate", [] {
        return std::static_pointer_cast<lumen::display::DisplayObject>(
            std::make_shared<pollek::windows::PollekTemplateDialog>("alertDialog"));
      });
  }
  void TearDown() override {
    LevelWinDialog::setTopSource(nullptr);
    LevelWinDialog::setRewardFlights(nullptr);
    vantrel::domain::M3Repository::getInstance()->soundManager(nullptr);
    LevelDialogs::TearDown();
  }
  // The level won as the level state reports it, then its win dialog.
  LevelWinDialog* win(const std::shared_ptr<PlayedLevel>& level, int score, int star,
                      const std::string& name = "GameWinTemplate") {
    level->sendLevelEnd(score, star);
    manager->createWindow(name,
                          std::make_shared<P::LevelWinWindowParams>(level, nullptr, score, nullptr, P::Requirements{},
                                                                    Value::map({{"star", star}})),
                          true);
    run(0.05);
    return current<LevelWinDialog>();
  }
  std::shared_ptr<RecordingJingles> jingles;
};

// A kill between the win and its dialog: the level is won on disk and the
// life reserved at the start is not taken at the next start.
TEST_F(WinDialog, AWinIsSavedWhenItHappensEvenWithoutItsDialog) {
  beginLevel(2);
  ASSERT_EQ(lives()["livesReserved"].toInt(), 1);
  const int before = lives()["lives"].toInt();
  {
    auto level = std::make_shared<PlayedLevel>(2, 1500);
    vantrel::graphics::M3GameEvent complete("levelComplete");
    level->onLevelComplete(complete);
    EXPECT_TRUE(level->levelEndSent());
    // The connector answers it on the next frame, well inside the win's
    // presentation.
    frames(2);
    level->stop();
  }
  const Value levels = verifiedFile("user.get#levels");
  ASSERT_TRUE(levels["levels"].isArray());
  Value saved;
  for (const Value& record : levels["levels"].asArray())
    if (record["level"].toInt() == 2) saved = record;
  EXPECT_EQ(saved["completed"].toInt(), 1) << "the win is on disk";
  EXPECT_EQ(saved["scores"].toInt(), 1500);
  EXPECT_EQ(verifiedFile("user.get#data")["lives"]["livesReserved"].toInt(), 0);
  // The next start reads the device's data.
  call(std::make_shared<vantrel::net::methods::MethodUserGet>());
  EXPECT_EQ(lives()["lives"].toInt(), before) << "no life lost for the won level";
  EXPECT_EQ(levelOnDevice(2)["completed"].toInt(), 1);
  EXPECT_TRUE(levelOnDevice(3).isMap()) << "the next level is open";
}

// The dialog shows the reply of the level state's call, on the device and
// from the game test server, which checks the call's signature; it never
// ends the level a second time.
TEST_F(WinDialog, TheDialogShowsTheLevelEndReplyStarsAndScoreThenLeavesTheLevel) {
  for (bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "offline");
    if (connector->online() != online) goOnline(online);
    beginLevel(2);
    const std::size_t heardBefore = levelEnds();
    jingles->played.clear();
    analytics.designs.clear();
    vantrel::domain::M3Repository::getInstance()->levelResult().clean();
    auto level = std::make_shared<PlayedLevel>(2);
    auto* dialog = win(level, 1200, 2);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(runUntil([&] { return dialog->isDialogReady(); })) << "no reply reached the dialog";
    EXPECT_FALSE(manager->isWaitViewVisible());
    EXPECT_TRUE(dialog->canvas()->visible());
    EXPECT_EQ(dialog->getTextField("PopupCanvas.tfScore")->text(), "1200");
    EXPECT_TRUE(dialog->starsShown().empty());
    run(0.25);
    EXPECT_EQ(dialog->starsShown(), std::vector<int>{1}) << "the first star at 0.2 s";
    run(0.5);
    EXPECT_EQ(dialog->starsShown(), (std::vector<int>{1, 2})) << "the second at 0.7 s";
    EXPECT_EQ(jingles->played, (std::vector<std::string>{"star_received_1", "star_received_2"}));
    EXPECT_TRUE(dialog->getElement("PopupCanvas.Star_2.StarFull")->visible());
    EXPECT_FALSE(dialog->getElement("PopupCanvas.Star_3.StarFull")->visible());
    const auto& result = vantrel::domain::M3Repository::getInstance()->levelResult();
    EXPECT_EQ(result.result().value_or(""), "level_won");
    ASSERT_TRUE(result.endedLevel());
    EXPECT_TRUE(result.endedLevel()->completed());
    if (!online) {
      // The server's answer names no opened level; the device's does.
      ASSERT_TRUE(result.openedLevel()) << "the next level";
      EXPECT_EQ(result.openedLevel()->level(), 3);
    }
    auto* user = vantrel::domain::M3Repository::getInstance()->user();
    EXPECT_EQ(user->findLevel(2)->scores(), 1200) << "the player's record patched from the reply";
    if (online) {
      connector->flush();
      pump([&] { return idle() && connector->parked().empty(); });
      EXPECT_EQ(levelEnds(), heardBefore + 1) << heard();
      EXPECT_TRUE(signedLevelEnd()) << "the server checked the result's signature";
    } else {
      EXPECT_EQ(levelEnds(), heardBefore);
    }
    tap(dialog->getElement("PopupCanvas.ButtonPlay"));
    EXPECT_EQ(level->finished, 1);
    EXPECT_TRUE(analytics.has("Interface: LevelResults:btnOk"));
    EXPECT_EQ(analytics.designs.back().area, vantrel::analytics::M3Analytics::areaLevel(2));
    run(0.6);
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(levelEnds(), heardBefore + (online ? 1 : 0)) << "the dialog sent no level end of its own";
  }
}

// The level state's own win: one level end reaches the server, and the win
// dialog it opens shows that reply.
TEST_F(WinDialog, TheLevelStatesWinOpensTheDialogOnItsOwnLevelEnd) {
  goOnline(true);
  beginLevel(2);
  const std::size_t heardBefore = levelEnds();
  auto level = std::make_shared<PlayedLevel>(2, 900);
  level->dialogs(manager);
  level->superOnLevelComplete();
  run(0.05);
  auto* dialog = current<LevelWinDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getName(), "GameWinTemplate");
  ASSERT_TRUE(runUntil([&] { return dialog->isDialogReady(); }));
  EXPECT_EQ(dialog->finalScore(), 900);
  EXPECT_EQ(dialog->star(), level->lastStar());
  connector->flush();
  pump([&] { return idle() && connector->parked().empty(); });
  EXPECT_EQ(levelEnds(), heardBefore + 1) << heard();
  auto* user = vantrel::domain::M3Repository::getInstance()->user();
  EXPECT_EQ(user->findLevel(2)->scores(), 900);
}

// Close, the back key and Play each report their button and leave the level
// once; presses before the reply only report.
TEST_F(WinDialog, EveryButtonReportsItselfAndLeavesTheLevelOnce) {
  struct Case {
    const char* button;  // none: the back key
    const char* event;
  };
  const Case cases[] = {{"PopupCanvas.ButtonPlay", "Interface: LevelResults:btnOk"},
                        {"PopupCanvas.ButtonClose", "Interface: LevelResults:btnClose"},
                        {nullptr, "Interface: LevelResults:btnClose"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button ? c.button : "back key");
    beginLevel(2);
    analytics.designs.clear();
    auto level = std::make_shared<PlayedLevel>(2);
    auto* dialog = win(level, 500, 1);
    ASSERT_TRUE(runUntil([&] { return dialog->isDialogReady(); }));
    run(0.4);
    for (int press = 0; press < 2; ++press) {
      if (c.button)
        tap(dialog->getElement(c.button));
      else
        manager->onEscapeButtonClicked();
    }
    EXPECT_EQ(analytics.events(), std::vector<std::string>{c.event});
    EXPECT_EQ(level->finished, 1);
    run(0.6);
    EXPECT_EQ(current(), nullptr);
  }
}

// Share posts the win through the network in use (a boss level's post of
// its own), tracks the offer and its success and leaves the level; a reply
// that opens a bonus location reports it.
TEST_F(WinDialog, SharePostsTheWinAndABonusLocationIsReported) {
  using host::services::SocialNetworkSimulator;
  using Firebase = vantrel::analytics::FirebaseEventSender;
  struct Case {
    const char* name;
    const char* dialog;
    bool network;
    SocialNetworkSimulator::Answer answer;
    const char* postKey;  // none: nothing posted
    bool success;
    int bonusLocation;  // 0: none in the reply
  };
  const Case cases[] = {
      {"posted", "GameWinTemplate", true, SocialNetworkSimulator::Answer::Accept, "levelWin", true, 0},
      {"boss level, post refused", "GameWinBossTemplate", true, SocialNetworkSimulator::Answer::Refuse, "bossLevelWin",
       false, 0},
      {"no network, bonus location opened", "GameWinTemplate", false, SocialNetworkSimulator::Answer::Accept, nullptr,
       false, 3},
  };
  auto& network = SocialNetworkSimulator::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    network.reset();
    network.answerPosts(c.answer);
    auto social = std::make_shared<vantrel::social::SimulatedSocialApi>();
    vantrel::social::SocialApi::setInstance(c.network ? social : nullptr);
    beginLevel(2);
    analytics.designs.clear();
    Firebase::sent().clear();
    auto level = std::make_shared<PlayedLevel>(2);
    auto* dialog = win(level, 500, 1, c.dialog);
    ASSERT_TRUE(runUntil([&] { return dialog->isDialogReady(); }));
    Value response = Value::map({{"ended", Value::map({{"level", 2}, {"scores", 500}})}});
    if (c.bonusLocation)
      response.set("rewardBonusLocation", Value::map({{"location", Value::map({{"location", c.bonusLocation}})}}));
    dialog->onLevelEndedWin(Value::map({{"response", response}}));
    std::vector<std::string> firebase;
    for (const auto& sent : Firebase::sent()) firebase.push_back(sent.event + " " + sent.param);
    EXPECT_EQ(firebase, c.bonusLocation ? std::vector<std::string>{"select_content bonus_location 3"}
                                        : std::vector<std::string>{});

    dialog->onShareClick(nullptr);
    dialog->onShareClick(nullptr);
    EXPECT_EQ(level->finished, 1);
    EXPECT_TRUE(analytics.has("Interface: LevelResults:btnShare"));
    EXPECT_TRUE(analytics.has("Viral:WinLevelWallPost:Agree"));
    EXPECT_EQ(analytics.has("Viral:WinLevelWallPost:Success"), c.success);
    if (c.postKey) {
      ASSERT_EQ(network.posts().size(), 1u);
      EXPECT_EQ(network.posts()[0].text, c.postKey);
      EXPECT_EQ(network.posts()[0].attachment, "levelWin");
    } else {
      EXPECT_TRUE(network.posts().empty());
    }
    run(0.6);
    EXPECT_EQ(current(), nullptr);
    vantrel::social::SocialApi::setInstance(nullptr);
  }
}

// A friend beaten by this game's new best leads to the best result dialog,
// unless a wall post about that friend was made today.
TEST_F(WinDialog, ABeatenFriendLeadsToTheBestResultDialog) {
  struct Case {
    const char* name;
    int oldBest, score;
    std::vector<LevelWinDialog::TopRecord> top;
    bool postedToday;
    int friendShown;  // 0: none, the level is left
  };
  const Case cases[] = {
      {"beaten", 800, 1000, {{"f1", 900}}, false, 900},
      {"posted today", 800, 1000, {{"f1", 900}}, true, 0},
      {"old best already beat him", 1000, 950, {{"f1", 900}}, false, 0},
      {"two beaten: the higher", 0, 1000, {{"f1", 700}, {"f2", 900}}, false, 900},
      {"nobody below", 0, 1000, {{"f1", 1200}}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    beginLevel(2);
    Value record = store->levels()->findLevel(2);
    record.set("scores", c.oldBest);
    auto* user = vantrel::domain::M3Repository::getInstance()->user();
    user->updateLevel(Value::map({{"level", 2}, {"scores", c.oldBest}}));
    auto* local = vantrel::domain::LocalData::getInstance();
    local->setFloat("data_of_last_posting_f1", c.postedToday ? clock.wallMs.load() : 0.0);
    local->setFloat("data_of_last_posting_f2", 0);
    const auto top = c.top;
    LevelWinDialog::setTopSource([top](int level) {
      return level == 2 ? top : std::vector<LevelWinDialog::TopRecord>{};
    });
    auto level = std::make_shared<PlayedLevel>(2);
    auto* dialog = win(level, c.score, 2);
    ASSERT_TRUE(runUntil([&] { return dialog->isDialogReady(); }));
    EXPECT_EQ(dialog->topList()->level(), 2) << "the top of this level";
    tap(dialog->getElement("PopupCanvas.ButtonPlay"));
    run(0.8);
    if (c.friendShown) {
      EXPECT_EQ(level->finished, 0);
      ASSERT_NE(current(), nullptr);
      EXPECT_EQ(current()->getName(), "BestResultTemplate");
      auto* params = dynamic_cast<P::BestResultWindowParams*>(current()->params());
      ASSERT_NE(params, nullptr);
      EXPECT_EQ(params->friendScore, c.friendShown);
      EXPECT_EQ(params->myScore, c.score);
      EXPECT_EQ(params->state, level);
      manager->closeAll();
      run(0.5);
    } else {
      EXPECT_EQ(level->finished, 1);
      EXPECT_EQ(current(), nullptr);
    }
  }
}

// A reply's rewards are shown (a negative count as none), their panels held
// before the reply counts them in, and handed to the reward flights when the
// dialog is left; a reply without "response" is
// logged and the dialog still shows stars and score.
TEST_F(WinDialog, RewardsFlyOnLeavingAndABadReplyStillShowsTheWin) {
  setMobile(false);
  goOnline(true);
  Value flown;
  lumen::display::DisplayObject* from = nullptr;
  LevelWinDialog::setRewardFlights([&](const Value& rewards, lumen::display::DisplayObject* source) {
    flown = rewards;
    from = source;
  });
  // The panels the rewards fly to are made and frozen before the reply,
  // which already counts the coins in, reaches the player's record.
  auto* repository = vantrel::domain::M3Repository::getInstance();
  int panelsMade = 0;
  std::vector<int> coinsAtFreeze;
  LevelWinDialog::setRewardPanels([&] { ++panelsMade; });
  const auto freeze = foundation::events::EventListener::lambda([&](foundation::events::Event&) {
    coinsAtFreeze.push_back(repository->user()->currency()->coins());
  });
  repository->addEventListener(vantrel::domain::UIEvent::FREEZE_PANELS, freeze);
  for (bool good : {true, false}) {
    SCOPED_TRACE(good ? "rewards" : "no response");
    rules = [good](const std::string& call, const Value&) {
      if (call != "level.end") return Value();
      if (!good) return Value::map({{"result", "odd"}});
      return Value::map({{"response", Value::map({{"ended", Value::map({{"level", 2}, {"completed", 1}, {"scores", 700}})},
                                                  {"currency", Value::map({{"coins", 150}})},
                                                  {"bonusRewards", vantrel::misc::JsonCodec::jsonDecode(
                                                                       R"([{"name":"coins","count":50},{"name":"wand","count":-2}])")}})}});
    };
    flown = Value();
    panelsMade = 0;
    coinsAtFreeze.clear();
    repository->user()->currency()->coins(100);
    const auto mark = logMark();
    auto level = std::make_shared<PlayedLevel>(2);
    auto* dialog = win(level, 700, 1);
    ASSERT_TRUE(runUntil([&] { return dialog->isDialogReady(); }));
    EXPECT_EQ(panelsMade, good ? 1 : 0);
    EXPECT_EQ(coinsAtFreeze, good ? std::vector<int>{100} : std::vector<int>{});
    run(0.3);
    EXPECT_EQ(dialog->starsShown(), std::vector<int>{1});
    EXPECT_EQ(dialog->getTextField("PopupCanvas.tfScore")->text(), "700");
    if (good) {
      EXPECT_EQ(dialog->getTextField("PopupCanvas.ContainerRewards.tfRewards")->text(), "coins x50  wand x0");
    } else {
      EXPECT_TRUE(logged("end level data error", mark));
      EXPECT_FALSE(dialog->getElement("PopupCanvas.ContainerRewards")->visible());
    }
    tap(dialog->getElement("PopupCanvas.ButtonPlay"));
    if (good) {
      EXPECT_EQ(servercalls::text(flown), R"([{"name":"coins", "count":50}, {"name":"wand", "count":0}])");
      EXPECT_EQ(from, dialog->getElement("PopupCanvas.ContainerRewards"));
    } else {
      EXPECT_TRUE(flown.isNone()) << "nothing won, nothing flies";
    }
    EXPECT_EQ(level->finished, 1);
    run(0.6);
  }
  repository->removeEventListener(vantrel::domain::UIEvent::FREEZE_PANELS, freeze);
  LevelWinDialog::setRewardPanels(nullptr);
  rules = nullptr;
}

// Templates are data: a layout without a star's container loses that star
// only; a request with another kind of record is refused and reported.
TEST_F(WinDialog, AMissingStarContainerIsSkippedAndAWrongRecordRefused) {
  // The demo layout without "Star_2".
  const std::string layout = testsupport::packFile(M3_SOURCE_DIR, "content/templates/allDialogLumen/levelWinDialog_landscape.json");
  Value data = vantrel::misc::JsonCodec::jsonDecode(layout);
  ASSERT_TRUE(data.isMap());
  Value kept = Value::array();
  for (const Value& layer : data["layers"][0]["layers"].asArray())
    if (layer["instanceName"].toString() != "Star_2") kept.push(layer);
  Value canvas = data["layers"][0];
  canvas.set("layers", kept);
  auto parsed = std::make_shared<vantrel::ui::constructor::TemplateData>("lumenLibs/allDialogLumen.zip", "noStar2.json");
  parsed->initilizeFromJson(vantrel::misc::JsonCodec::jsonEncode(data).value_or(""));
  struct WithoutStar : pollek::windows::PollekLevelWinDialog {
    explicit WithoutStar(std::shared_ptr<vantrel::ui::constructor::TemplateData> t) {
      _templateUnversal = _templateLandscape = t;
      _templatePortrait = nullptr;
    }
  };
  manager->helper().registerDialog("WinWithoutStar2", [parsed] {
    return std::static_pointer_cast<lumen::display::DisplayObject>(std::make_shared<WithoutStar>(parsed));
  });
  beginLevel(2);
  auto level = std::make_shared<PlayedLevel>(2);
  const auto mark = logMark();
  auto* dialog = win(level, 3000, 3, "WinWithoutStar2");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(runUntil([&] { return dialog->isDialogReady(); }));
  run(1.4);
  EXPECT_EQ(dialog->starsShown(), (std::vector<int>{1, 3}));
  EXPECT_TRUE(logged("Can't find container 'Star_2'", mark));
  manager->closeAll();
  run(0.5);

  manager->setWaitScreenVisible(true);
  manager->createWindow("GameWinTemplate", std::make_shared<P::GamePauseWindowParams>(level, nullptr), true);
  manager->createWindow("AlertDialog");
  run(0.4);
  EXPECT_TRUE(logged("LevelWinWindowParams", mark));
  EXPECT_FALSE(manager->isWaitViewVisible());
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current()->getName(), "AlertDialog");
}

}  // namespace
}  // namespace leveldialogs
