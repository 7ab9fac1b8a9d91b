/*
 * Opens the level retry dialogs through the window manager and follows a lost level from there to
 * a replay, the map, the lives shop or the friends' list. The level only counts how often it is
 * finished or replayed, so each outcome is a pair of numbers. Presses, server replies, videos and
 * record changes are fed in by hand, and run() moves time on so that windows can open, slide and
 * close. Between rounds closeAll followed by a short run clears the old window before the next one
 * opens. Video offers rest on global services, which the fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelStartFixture.h"
#include "display/text/TextField.h"
#include "pollek/windows/PollekLevelRetryDialog.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/analytics/FirebaseEventSender.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/gifts/GiftHelper.h"
#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/resources/T.h"
#include "vantrel/services/RemoteConfigController.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/ui/constructor/elements/UIFBConnectButton.h"
#include "vantrel/ui/constructor/elements/UISecurityButton.h"
#include "vantrel/windows/FriendsTopPanel.h"
#include "vantrel/windows/LevelRetryDialog.h"
#include "vantrel/windows/prefailDialog/prefailItems/AnimatedRequirementCount.h"
#include "vantrel/ui/field/lumenImp/items/StartBoosterTile.h"
#include "pollek/ui/field/items/PollekStartBooosterUI.h"
#include "vantrel/windows/dialogManager/DialogList.h"

namespace {

using dialogtest::json;
using dialogtest::P::LevelLoseWindowParams;
using pollek::windows::PollekLevelRetryDialog;
using vantrel::resources::T;
using vantrel::windows::LevelRetryDialog;
using vantrel::windows::dialogManager::DialogList;

// A lost level that counts how it is left.
class LostLevel : public vantrel::state::LevelState {
 public:
  // The null second argument means there is no game behind this level; the overrides below never
  // reach the base class, so none is needed to leave it.
  explicit LostLevel(int level) : LevelState(level, nullptr) {}
  void finishState() override { ++finished; }
  void replayState() override { ++replayed; }
  int finished = 0;
  int replayed = 0;
};

// A near-miss checker with a fixed answer.
class FixedFuuu : public vantrel::game::fuuu::FuuuChecker {
 public:
  // The base gets empty inputs because both of its answers are overridden.
  explicit FixedFuuu(LeftList left) : FuuuChecker({}, nullptr), _left(std::move(left)) {}
  // Derived from the list, so the two answers cannot contradict each other: an empty list means no
  // narrow loss.
  bool isFuuu() override { return !_left.empty(); }
  LeftList fuuuList() override { return _left; }

 private:
  LeftList _left;
};

// Takes the goal as the JSON a level uses and the amount of it that was still missing, such as 2
// of 20 red stones.
std::shared_ptr<vantrel::game::fuuu::FuuuLeftData> left(const char* goal, int count) {
  auto requirement = std::make_shared<vantrel::game::requirements::LevelRequirement>(json(goal));
  return std::make_shared<vantrel::game::fuuu::FuuuLeftData>(*requirement, count);
}

// Works for any element type with visible(); null counts as not shown. Inside this helper T is the
// element type and hides the text class T used elsewhere in the file.
template <class T>
bool shown(const std::shared_ptr<T>& object) {
  return object && object->visible();
}

struct LevelRetryDialogTest : dialogtest::LevelStartTest {
  // Every test gets a fresh fixture, so both counters start at 0; tests that run several rounds
  // reset them themselves.
  std::shared_ptr<LostLevel> level = std::make_shared<LostLevel>(7);

  void SetUp() override {
    LevelStartTest::SetUp();
    // The tests need the lives shop just to open under its name and keep its params, through which
    // they play a purchase.
    standIn(DialogList::SHOP_LIFE);
    // Two lives are the default, so a retry replays at once unless a test sets the lives to 0.
    user(R"({"lives":{"lives":2,"maxLives":5},"boosters":{"makeSuper":2,"makeIceCream":2,"explodeSquare":2},"levels":[]})");
  }
  // The lots, the video flag and the two counters would otherwise carry over and shift the offers
  // of the next test. They are reset before the base TearDown, while m3 can still be used.
  void TearDown() override {
    vantrel::domain::BillingItemManager::clear();
    vantrel::services::VideoAdManager::available() = false;
    m3->buyLivesOpeningCount(0);
    m3->buyLivesByVideo(0);
    // Configuration and remote values are touched only by videoLots, so they are reset only after
    // it ran.
    if (_videoConfigured) {
      vantrel::ApplicationConfig::getInstance()->init(json("{}"));
      vantrel::services::RemoteConfigController::clear();
    }
    LevelStartTest::TearDown();
  }
  // Opens a dialog by its registered name. The cast gives null if no window opened or it is of
  // another class, so callers assert the result first. The pointer does not own the window: it
  // must not be used after closeAll unless the caller holds a shared pointer as well.
  template <class W = LevelRetryDialog>
  W* open(const char* name = DialogList::RETRY_DIALOG, std::shared_ptr<vantrel::game::fuuu::FuuuChecker> fuuu = nullptr,
          bool sendEndLevel = false) {
    manager->createWindow(name, std::make_shared<LevelLoseWindowParams>(level, sendEndLevel, std::move(fuuu), allOffered()));
    // A short step lets the manager bring the window up before it is looked at.
    run(0.05);
    return dynamic_cast<W*>(manager->currentWindow());
  }
  // Video lives lots "lives_video_1" to "_n"; the last may grant unlimited lives.
  void videoLots(int count, bool lastUnlimited = false, int showLimit = 2) {
    // For a count of 3 this makes lives_video_1, lives_video_2 and lives_video_3, each with a
    // single reward.
    auto items = foundation::Value::array();
    for (int i = 1; i <= count; ++i) {
      // Only the last lot can be the unlimited one; with a count of 1 that is the sole lot.
      const std::string reward = lastUnlimited && i == count ? "unlimitedLives" : "Life";
      items.asArray().push_back(json(R"({"id":"lives_video_)" + std::to_string(i) + R"(","rewards":[{"name":")" + reward +
                      R"(","count":1}]})"));
    }
    // The configuration brings its own shop items: the lots come after it.
    m3->setGameConfig(json(R"({"prefailLotShowLimit":)" + std::to_string(showLimit) + R"(,"videoLifeShowTimesPerSession":5})"));
    vantrel::domain::BillingItemManager::parse(items);
    // Set before the configuration is touched, so TearDown undoes it.
    _videoConfigured = true;
    vantrel::ApplicationConfig::getInstance()->init(json(R"({"userId":"u1"})"));
    vantrel::services::RemoteConfigController::setIntParam("video_ads", 0);
    // Without a ready video no lot is offered, whatever the configuration holds.
    vantrel::services::VideoAdManager::available() = true;
  }
  bool _videoConfigured = false;
  // The event name as recorded, for example "Interface: LifeLoseDialog:btnRetry".
  std::string click(const std::string& button) const { return "Interface: LifeLoseDialog:" + button; }
  // Looks for the whole name among the recorded events, so "btnRetry" does not match
  // "btnRetry___lives_video_3". Rounds that expect the same event again must clear the record
  // first.
  bool clicked(const std::string& button) const {
    const auto events = analytics->events();
    return std::find(events.begin(), events.end(), click(button)) != events.end();
  }
};

TEST_F(LevelRetryDialogTest, TheTitleRegistersItsThreeRetryDialogsWithTheirTopsAndTemplates) {
  struct Case {
    const char* name;
    int top;
    std::string landscape;
  };
  // The three kinds differ in top panel and template but share one analytics key, which is why
  // click() needs no kind.
  const Case cases[] = {
      {DialogList::RETRY_DIALOG, vantrel::windows::FriendsTopPanel::TYPE_DEFAULT, "levelLoseDialog_landscape.json"},
      {DialogList::RETRY_DIALOG_HARD, vantrel::windows::FriendsTopPanel::TYPE_HARD, "hardLevelLooseDialog_landscape.json"},
      {DialogList::RETRY_DIALOG_BOSS, vantrel::windows::FriendsTopPanel::TYPE_BOSS, "bossLevelLoseDialog_landscape.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* dialog = open<PollekLevelRetryDialog>(c.name);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTemplateLandscapeName(), c.landscape);
    EXPECT_EQ(dialog->getAnalyticsKey(), "LifeLoseDialog");
    EXPECT_EQ(dialog->level(), 7);
    ASSERT_NE(dialog->topPanel(), nullptr);
    EXPECT_EQ(dialog->topPanel()->type(), c.top);
    // Captions are compared with the text table and not with literals, so a change of wording does
    // not break the test.
    EXPECT_EQ(dialog->_tfButtonRetry->text(), T::domainText("retryDialog", "btnReplay"));
    EXPECT_EQ(dialog->_tfButtonAsk->text(), T::domainText("retryDialog", "btnAsk"));
    EXPECT_EQ(dialog->_tfTitle->text(), T::text("gameStartDialog_levelLabel", foundation::Value::array({"7"})));
    // Without a video the ask button shows, so the normal retry button does.
    EXPECT_TRUE(shown(dialog->_buttonAsk));
    EXPECT_TRUE(shown(dialog->_buttonRetry));
    EXPECT_FALSE(shown(dialog->_buttonRetryCenter));
    EXPECT_FALSE(shown(dialog->_buttonVideo));
    EXPECT_FALSE(shown(dialog->_buttonVideoUnlim));
    manager->closeAll();
    run(0.5);
  }
}

// Opening reports the loss, and the loss of the last life with it; a
// watched video reports the lives bought with its lot.
TEST_F(LevelRetryDialogTest, TheLossAndTheLastLifeAndAWatchedVideoAreReported) {
  using Firebase = vantrel::analytics::FirebaseEventSender;
  // Puts event and parameter into one string each, which compares names, parameters and order at
  // once.
  const auto sent = [] {
    std::vector<std::string> out;
    for (const auto& event : Firebase::sent()) out.push_back(event.event + " " + event.param);
    return out;
  };
  for (const int lives : {2, 0}) {
    SCOPED_TRACE(lives);
    user(R"({"lastPlayLevel":7,"lives":{"lives":)" + std::to_string(lives) + R"(,"maxLives":5},"levels":[]})");
    // Cleared before the dialog opens, because the opening itself sends the events.
    Firebase::sent().clear();
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // With 2 lives left only the loss is reported; with 0 the loss comes first and the lost last
    // life second.
    const std::vector<std::string> expected =
        lives ? std::vector<std::string>{"first_lose 7"} : std::vector<std::string>{"first_lose 7", "first_die 7"};
    EXPECT_EQ(sent(), expected);
    manager->closeAll();
    run(0.5);
  }
  videoLots(1);
  auto* dialog = open();
  ASSERT_NE(dialog, nullptr);
  // Drops what this opening reported, so that the video's event stands alone.
  Firebase::sent().clear();
  dialog->onSuccessVideo();
  // The parameter is the lot's id followed by the player's last level, read from the record as it
  // stands.
  EXPECT_EQ(sent(), std::vector<std::string>{"lives_bought lives_video_1 " + std::to_string(m3->user()->lastPlayLevel())});
  // Lets the heart started by the video land before the fixture is taken down.
  run(1.1);
}

TEST_F(LevelRetryDialogTest, RetryReplaysWithALifeAndGoesThroughTheLivesShopWithout) {
  // With lives: the level again at once.
  auto* dialog = open();
  ASSERT_NE(dialog, nullptr);
  tap(dialog->_buttonRetry.get());
  EXPECT_EQ(level->replayed, 1);
  EXPECT_TRUE(clicked("btnRetry"));
  manager->closeAll();
  run(0.5);

  // Without: the lives shop at the front; its success closes it and replays.
  user(R"({"lives":{"lives":0,"maxLives":5},"levels":[]})");
  level->replayed = 0;
  // The record is changed before the dialog opens, and the replay counter starts again from 0.
  dialog = open();
  ASSERT_NE(dialog, nullptr);
  tap(dialog->_buttonRetry.get());
  run(0.5);
  // The replay has to wait for the shop; a count of 1 here would mean a level started without a
  // life.
  EXPECT_EQ(level->replayed, 0);
  auto* shop = manager->currentWindow();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->getName(), DialogList::SHOP_LIFE);
  // The dialog hands its continuation to the shop in these params; calling onSuccess plays a
  // finished purchase. The test adds no life to the record, so the callback itself has to lead to
  // the replay.
  auto* params = dynamic_cast<dialogtest::P::BuyLifesWindowParams*>(
      dynamic_cast<vantrel::windows::base::DialogWindowLumen*>(shop)->params());
  ASSERT_NE(params, nullptr);
  ASSERT_TRUE(params->onSuccess);
  params->onSuccess();
  run(0.5);
  EXPECT_EQ(level->replayed, 1);
  EXPECT_FALSE(manager->isWindowOpened(DialogList::SHOP_LIFE));
}

TEST_F(LevelRetryDialogTest, CloseAndTheBackKeyGoBackToTheMapOnce) {
  for (const bool backKey : {false, true}) {
    SCOPED_TRACE(backKey);
    level->finished = 0;
    // Otherwise the "btnClose" of the first round would satisfy the check of the second.
    analytics->designs.clear();
    auto* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Shares ownership of the dialog, because the calls below go on after the window has closed
    // and the manager may have let go of it.
    auto keep = dialog->sharedFromThis<LevelRetryDialog>();
    if (backKey)
      EXPECT_TRUE(dialog->onEscapeButtonClicked());
    else
      tap(dialog->_buttonClose.get());
    // The map is asked for at the press itself, not at the end of the closing animation.
    EXPECT_EQ(level->finished, 1);
    EXPECT_TRUE(clicked("btnClose"));
    // Nor while the top slides out, nor once the window closes.
    dialog->onCloseClick(nullptr);
    // Retry is tried as well: once one way out is taken, the other must not start the level again.
    dialog->onRetryClick(nullptr);
    EXPECT_EQ(level->finished, 1);
    // Long enough for the top to slide out and the window to close, which opens the second half of
    // the check.
    run(0.3);
    EXPECT_TRUE(dialog->closed());
    dialog->onCloseClick(nullptr);
    dialog->onRetryClick(nullptr);
    EXPECT_EQ(level->finished, 1);
    EXPECT_EQ(level->replayed, 0);
    manager->closeAll();
    run(0.5);
  }
}

TEST_F(LevelRetryDialogTest, TheLevelEndReplyDecidesBetweenReplayMapAndNothing) {
  // "close" presses the close button before the reply arrives; the two counts are what the reply
  // itself has to add.
  struct Case {
    const char* what;
    bool close;
    const char* reply;
    int finished, replayed;
  };
  const Case cases[] = {
      {"error kept", false, R"({"error":"bad"})", 0, 0},
      {"retry replays", false, R"({"response":{"lives":{"lives":3,"maxLives":5}}})", 0, 1},
      {"close finishes", true, R"({"response":{}})", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    level->finished = level->replayed = 0;
    // The last argument makes the dialog report the level's end, the case in which it has a reply
    // to wait for.
    auto* dialog = open(DialogList::RETRY_DIALOG, nullptr, true);
    ASSERT_NE(dialog, nullptr);
    if (c.close) dialog->onCloseClick(nullptr);
    // Counted apart from the reply: if the press had already finished the level, that would show
    // here and not in the difference below.
    const int finishedByPress = level->finished;
    // An error leads nowhere. A good reply takes the way chosen before: the map after a press on
    // close, else a replay.
    dialog->LevelCloseCallback(json(c.reply));
    EXPECT_EQ(level->finished - finishedByPress, c.finished);
    EXPECT_EQ(level->replayed, c.replayed);
    manager->closeAll();
    run(0.5);
  }
  // The reply's record is taken before the replay looks at the lives.
  user(R"({"lives":{"lives":0,"maxLives":5},"levels":[]})");
  level->replayed = 0;
  auto* dialog = open(DialogList::RETRY_DIALOG, nullptr, true);
  ASSERT_NE(dialog, nullptr);
  // The record says 0 lives and the reply says 1. If the lives were looked at first, the shop
  // would open and the count would stay 0.
  dialog->LevelCloseCallback(json(R"({"response":{"lives":{"lives":1,"maxLives":5}}})"));
  EXPECT_EQ(level->replayed, 1);
}

// Lots are offered from the last to the first, each as often as the show limit allows. With 3 lots
// and a limit of 2, offers 1 and 2 give lot 3, offers 3 and 4 lot 2, offers 5 and 6 lot 1, and
// offer 7 starts again with lot 3.
TEST_F(LevelRetryDialogTest, VideoLotsTakeTurnsByTheShowLimitAndNameTheClicks) {
  videoLots(3);
  auto* dialog = open();
  ASSERT_NE(dialog, nullptr);
  // The opening was offer 1.
  std::vector<std::string> offered{dialog->videoLot() ? dialog->videoLot()->id() : "-"};
  // Six more checks after the opening make seven offers, one more than a full round.
  for (int i = 0; i < 6; ++i) {
    dialog->onCheckVideoAvailability();
    offered.push_back(dialog->videoLot() ? dialog->videoLot()->id() : "-");
  }
  EXPECT_EQ(offered, (std::vector<std::string>{"lives_video_3", "lives_video_3", "lives_video_2", "lives_video_2",
                                               "lives_video_1", "lives_video_1", "lives_video_3"}));
  // These lots grant a plain life, so the normal video button shows; it takes the place of the ask
  // button.
  EXPECT_TRUE(shown(dialog->_buttonVideo));
  EXPECT_FALSE(shown(dialog->_buttonVideoUnlim));
  EXPECT_FALSE(shown(dialog->_buttonAsk));
  EXPECT_TRUE(clicked("generated_lives_video_3"));
  // A watched video resets the count.
  dialog->onSuccessVideo();
  // The opening count falls back to 0 while the count of lives won by video goes up to 1.
  EXPECT_EQ(m3->buyLivesOpeningCount(), 0);
  EXPECT_EQ(m3->buyLivesByVideo(), 1);
  EXPECT_TRUE(dialog->heartFlying());
  EXPECT_TRUE(clicked("eventRewardsReceived_lives_video_3"));
  // A second success while the heart flies starts no second one; it lands after 1 s.
  dialog->onSuccessVideo();
  run(1.1);
  EXPECT_FALSE(dialog->heartFlying());
  tap(dialog->_buttonRetry.get());
  // While a lot is on offer its id is added to the name of the retry click, here the lot of the
  // seventh offer.
  EXPECT_TRUE(clicked("btnRetry___lives_video_3"));
}

TEST_F(LevelRetryDialogTest, AnUnlimitedLotShowsItsOwnButtonAndNoVideoShowsTheCentredRetry) {
  videoLots(1, true);
  auto* dialog = open<PollekLevelRetryDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(shown(dialog->_buttonVideoUnlim));
  EXPECT_FALSE(shown(dialog->_buttonVideo));
  EXPECT_TRUE(shown(dialog->_buttonRetry));
  EXPECT_FALSE(shown(dialog->_buttonRetryCenter));
  // The video goes (no more ready): on a mobile build without login the ask
  // button hides, so the centred retry takes over; the record's change is heard.
  vantrel::services::VideoAdManager::available() = false;
  // The build counts as mobile only while the event is handled. The buttons are decided within
  // that call, so the flag can go back before they are checked.
  m3->isMobile(true);
  foundation::events::Event updated(vantrel::domain::UserEvent::UPDATED);
  m3->dispatchEvent(updated);
  m3->isMobile(false);
  EXPECT_FALSE(shown(dialog->_buttonVideoUnlim));
  EXPECT_FALSE(shown(dialog->_buttonAsk));
  EXPECT_TRUE(shown(dialog->_buttonRetryCenter));
  EXPECT_FALSE(shown(dialog->_buttonRetry));
  // The centred button takes the same way as the normal one. Its click carries no lot id, since no
  // video is on offer any more.
  tap(dialog->_buttonRetryCenter.get());
  EXPECT_EQ(level->replayed, 1);
  EXPECT_TRUE(clicked("btnRetry"));
}

TEST_F(LevelRetryDialogTest, ANarrowLossShowsWhatWasLeftOtherwiseTheDescription) {
  using Left = vantrel::game::fuuu::FuuuChecker::LeftList;
  {
    // An empty list stands for a loss that was not narrow, with a checker present.
    auto* dialog = open<PollekLevelRetryDialog>(DialogList::RETRY_DIALOG, std::make_shared<FixedFuuu>(Left{}));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isFuuu());
    EXPECT_FALSE(shown(dialog->_containerGoalsItems));
    EXPECT_FALSE(shown(dialog->_tfDescrGoals));
    EXPECT_TRUE(shown(dialog->_tfDescr));
    EXPECT_EQ(dialog->_tfDescr->text(), T::domainText("retryDialog", "txtDescr"));
    manager->closeAll();
    run(0.5);
  }
  // Two goals were nearly met, so the row gets two items.
  auto fuuu = std::make_shared<FixedFuuu>(Left{left(R"({"type":"stone","stone":"red","count":20})", 2),
                                               left(R"({"type":"stone","stone":"blue","count":15})", 3)});
  auto* dialog = open<PollekLevelRetryDialog>(DialogList::RETRY_DIALOG, fuuu);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isFuuu());
  EXPECT_TRUE(shown(dialog->_containerGoalsItems));
  EXPECT_TRUE(shown(dialog->_tfDescrGoals));
  EXPECT_FALSE(shown(dialog->_tfDescr));
  ASSERT_EQ(dialog->_containerGoalsItems->numChildren(), 2);
  auto* first = dialog->_containerGoalsItems->getChildAt(0);
  // The row is centred as a whole: the gap is what counts.
  EXPECT_FLOAT_EQ(dialog->_containerGoalsItems->getChildAt(1)->x() - first->x(), first->width() + 20);
  // Picking a booster shows its description in place of the goals; dropping it brings them back.
  auto* tile = dialog->_btnBooster1.get();
  ASSERT_NE(tile, nullptr);
  EXPECT_FALSE(shown(dialog->_boosterDescription));
  tap(tile);
  ASSERT_TRUE(tile->selected());
  EXPECT_TRUE(shown(dialog->_boosterDescription));
  // The text's key is built from the booster on the tile, so the description has to belong to the
  // tile that was tapped.
  EXPECT_EQ(dialog->_tfBoosterDescription->text(), T::domainText("gameStartDialog", "startBoosterDescription_" + tile->booster()));
  EXPECT_FALSE(shown(dialog->_containerGoalsItems));
  EXPECT_FALSE(shown(dialog->_tfDescrGoals));
  // The general description stays hidden too: the booster's text replaces whichever of the two was
  // showing.
  EXPECT_FALSE(shown(dialog->_tfDescr));
  tap(tile);
  EXPECT_FALSE(shown(dialog->_boosterDescription));
  EXPECT_TRUE(shown(dialog->_containerGoalsItems));
  manager->closeAll();
  run(0.5);

  // On a boss level with the boss among the missed goals only the boss's percentage shows.
  fuuu = std::make_shared<FixedFuuu>(Left{left(R"({"type":"stone","stone":"red","count":20})", 2),
                                          left(R"({"type":"boss_fight","count":100})", 12)});
  dialog = open<PollekLevelRetryDialog>(DialogList::RETRY_DIALOG_BOSS, fuuu);
  ASSERT_NE(dialog, nullptr);
  // Two goals were missed, but the stone goal is left out, so a single item remains.
  ASSERT_EQ(dialog->_containerGoalsItems->numChildren(), 1);
  auto* boss = dynamic_cast<vantrel::windows::prefailDialog::prefailItems::BossAnimatedRequirementCount*>(
      dialog->_containerGoalsItems->getChildAt(0));
  ASSERT_NE(boss, nullptr);
  // The item shows the amount left from the checker, 12, and not the goal's full count of 100.
  EXPECT_EQ(boss->count(), 12);
}

TEST_F(LevelRetryDialogTest, TheLifeLostMomentHandsTheLevelOverToTheRetryDialogOfItsKind) {
  struct Case {
    const char* name;
    bool retry;
  };
  // The hard dialog leaves by its close button and the other two by retry, so both ways out are
  // covered after the handover.
  const Case cases[] = {{DialogList::RETRY_DIALOG, true}, {DialogList::RETRY_DIALOG_HARD, false}, {DialogList::RETRY_DIALOG_BOSS, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    level->finished = level->replayed = 0;
    // The params name the dialog to open next and carry the params it will get, so level and
    // boosters pass through the first window unchanged.
    manager->createWindow(DialogList::LOOSE_LIFE_DIALOG,
                          std::make_shared<dialogtest::P::LooseLifeWindowParams>(
                              c.name, std::make_shared<LevelLoseWindowParams>(level, false, nullptr, allOffered())));
    // Shortly after opening the life-lost window is still in front; it must not be skipped.
    run(0.1);
    ASSERT_NE(manager->currentWindow(), nullptr);
    EXPECT_EQ(manager->currentWindow()->getName(), DialogList::LOOSE_LIFE_DIALOG);
    // After two more seconds it has given way by itself, without any press.
    run(2);
    auto* dialog = dynamic_cast<LevelRetryDialog*>(manager->currentWindow());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getName(), c.name);
    EXPECT_EQ(dialog->level(), 7);
    if (c.retry) {
      auto* title = dynamic_cast<PollekLevelRetryDialog*>(dialog);
      ASSERT_NE(title, nullptr);
      // Which retry button shows depends on whether the ask button does, so the visible one is
      // tapped.
      tap(shown(title->_buttonRetryCenter) ? title->_buttonRetryCenter.get() : title->_buttonRetry.get());
    } else {
      tap(dialog->_buttonClose.get());
    }
    EXPECT_EQ(level->replayed, c.retry ? 1 : 0);
    EXPECT_EQ(level->finished, c.retry ? 0 : 1);
    // Nothing may be left once the dialog has closed, neither the retry dialog nor the life-lost
    // window under it.
    run(0.6);
    EXPECT_EQ(manager->currentWindow(), nullptr);
  }
}

TEST_F(LevelRetryDialogTest, ABadRecordRefusesTheWindowAndNoStateOnlyLogs) {
  // Params of another dialog's type: no retry dialog may come up from them.
  manager->createWindow(DialogList::RETRY_DIALOG, std::make_shared<dialogtest::P::BoosterBuyWindowParams>("wand"));
  run(0.05);
  // The cast is null both when there is no window and when there is one of another class; either
  // passes.
  EXPECT_EQ(dynamic_cast<LevelRetryDialog*>(manager->currentWindow()), nullptr);
  // The right type, but without level, checker or boosters: this one does open.
  manager->createWindow(DialogList::RETRY_DIALOG, std::make_shared<LevelLoseWindowParams>(nullptr, false, nullptr, nullptr));
  run(0.05);
  auto* dialog = dynamic_cast<LevelRetryDialog*>(manager->currentWindow());
  ASSERT_NE(dialog, nullptr);
  // There is no level to replay, yet the press must still close the dialog so that the player is
  // not stuck in it.
  tap(dialog->_buttonRetry.get());
  run(0.3);
  EXPECT_TRUE(dialog->closed());
}

}  // namespace

namespace {

// Keeps what the dialog asks of the friends' list.
class AskedFriends : public vantrel::gifts::GiftHelper {
 public:
  // Keeps the params instead of opening a list, so no second window covers the dialog under test.
  void openFriendListDialog(FriendsListParamsPtr params) override { asked.push_back(std::move(params)); }
  std::vector<FriendsListParamsPtr> asked;
};

TEST_F(LevelRetryDialogTest, TheAskButtonAsksFriendsForLivesAndTheDialogStays) {
  auto friends = std::make_shared<AskedFriends>();
  // Set before the dialog opens, so that it finds the recording helper whenever it looks for one.
  m3->giftHelper(friends);
  auto* dialog = open();
  ASSERT_NE(dialog, nullptr);
  run(0.6);
  ASSERT_TRUE(shown(dialog->_buttonAsk)) << "no video: the ask shows";
  tap(dialog->_buttonAsk.get());
  ASSERT_EQ(friends->asked.size(), 1u);
  ASSERT_TRUE(friends->asked[0]);
  // The request is for the gift "Life", which turns the friends' list into one that asks for
  // lives.
  EXPECT_EQ(friends->asked[0]->requestId, std::optional<std::string>("Life"));
  EXPECT_TRUE(clicked("btnAsk"));
  EXPECT_FALSE(dialog->closed());
  // Both counters only go up, so a sum of 0 proves that neither way out was taken.
  EXPECT_EQ(level->finished + level->replayed, 0);
  // Takes the recording helper out of the model again once the checks are done.
  m3->giftHelper(nullptr);
}

}  // namespace
