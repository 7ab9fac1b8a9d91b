/*
 * Pins down the dialog names, the parameter records that go with them and the names that open no
 * window. The first test joins the two name lists and walks them in step with one table, building
 * a record where a row has one and checking its class and defaults. The second checks values the
 * records compute and the callbacks they carry. The last wires a PollekDialogManager to the
 * fixture's bus and sounds, requests names it has no window for, and reads the shared journal to
 * see that nothing happened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DialogFixture.h"
#include "pollek/windows/PollekDialogManager.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

using vantrel::windows::dialogManager::CommonDialogList;
using vantrel::windows::dialogManager::DialogList;
using Params = vantrel::windows::dialogManager::DialogWindowParams;
namespace P = vantrel::windows::dialogManager::dialogWindowParams;

namespace {

// Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole string comes back.
// "a.b.HelpDialogParams" and plain "HelpDialogParams" therefore both give "HelpDialogParams".
std::string lastPart(const std::string& dotted) { return dotted.substr(dotted.rfind('.') + 1); }

// Adding, removing or moving a name in either list means changing the table at the same position,
// because rows are matched by index and not looked up by name.
TEST(DialogNames, EveryNameHasItsTextAndItsParameterRecord) {
  struct Row {
    // The constant is what the program passes around and the name is the literal text it must
    // hold. The two can't be derived from each other: GAME_HELP holds "TutorTemplate", while
    // COMIX_DIALOG holds its own name.
    const char* constant;
    const char* name;
    const char* record;  // none: callers pass no record
    // Set exactly when record is set: the loop calls it for such rows, and calling an empty
    // std::function throws. Being a factory, it builds the record inside the loop, under the trace
    // that names the row. The cast to the base type lets one field serve all the record classes.
    std::function<std::shared_ptr<Params>()> make;
  };
  // Rows for DialogList come first, then those for CommonDialogList, each in the order its all()
  // yields. Names may share a record class, as the three GAME_START rows do. The constructor
  // arguments are filler: the 4 given to LocationCompleteParams, for example, is not checked
  // afterwards. Only a callback matters, since the loop expects it to be empty, so a new row
  // should pass none.
  const Row rows[] = {
      {DialogList::GAME_START, "GameStartTemplate", "LevelStartWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::LevelStartWindowParams>(nullptr, 12, nullptr, P::Requirements{}, "")); }},
      {DialogList::GAME_START_BOSS, "GameStartBossTemplate", "LevelStartWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::LevelStartWindowParams>(nullptr, 12, nullptr, P::Requirements{}, "")); }},
      {DialogList::GAME_START_HARD, "GameStartHardTemplate", "LevelStartWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::LevelStartWindowParams>(nullptr, 12, nullptr, P::Requirements{}, "")); }},
      {DialogList::GAME_GOAL, "GoalTemplate", "GameGoalWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::GameGoalWindowParams>(nullptr, P::Requirements{})); }},
      {DialogList::OVERVIEW_MAP, "OverviewMapTemplate", nullptr, nullptr},
      {DialogList::GAME_LOSE, "GameLoseTemplate", "LevelPrefailWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::LevelPrefailWindowParams>(nullptr, nullptr, P::Requirements{}, nullptr, nullptr, nullptr)); }},
      {DialogList::GAME_WIN, "GameWinTemplate", "LevelWinWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::LevelWinWindowParams>(nullptr, nullptr, 100, nullptr, P::Requirements{}, foundation::Value())); }},
      {DialogList::GAME_WIN_HARD, "GameWinHardTemplate", "LevelWinWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::LevelWinWindowParams>(nullptr, nullptr, 100, nullptr, P::Requirements{}, foundation::Value())); }},
      {DialogList::GAME_WIN_BOSS, "GameWinBossTemplate", "LevelWinWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::LevelWinWindowParams>(nullptr, nullptr, 100, nullptr, P::Requirements{}, foundation::Value())); }},
      {DialogList::GAME_HELP, "TutorTemplate", "HelpDialogParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::HelpDialogParams>(3, 7)); }},
      {DialogList::GAME_PAUSE, "GamePauseTemplate", "GamePauseWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::GamePauseWindowParams>(nullptr, nullptr)); }},
      {DialogList::SHOP_LIFE, "ShopLifeTemplate", "BuyLifesWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::BuyLifesWindowParams>(nullptr, nullptr)); }},
      {DialogList::SHOP_COINS, "ShopCoinTemplate", "ShopCoinsWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::ShopCoinsWindowParams>()); }},
      {DialogList::SHOP_COINS_VIDEO, "ShopCoinVideo", nullptr, nullptr},
      {DialogList::AD_NOT_AVALIABLE, "AdNotAvaliable", nullptr, nullptr},
      {DialogList::LOCATION_COMPLETE, "LocationCompleteTemplate", "LocationCompleteParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::LocationCompleteParams>(4)); }},
      {DialogList::COMING_SOON, "LastLocationTemplate", nullptr, nullptr},
      {DialogList::BOOSTER_SHOP, "BoosterShopTemplate", "BoosterBuyWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::BoosterBuyWindowParams>("wand")); }},
      {DialogList::MAIL_DIALOG, "MailTemplate", nullptr, nullptr},
      {DialogList::DAILY_BONUS_DIALOG, "DailyBonusTemplate", "DailyBonusWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::DailyBonusWindowParams>(nullptr)); }},
      {DialogList::BEST_RESULT_DIALOG, "BestResultTemplate", "BestResultWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::BestResultWindowParams>(nullptr, nullptr, 10, 20)); }},
      {DialogList::LOOSE_LIFE_DIALOG, "LooseLifeTemplate", "LooseLifeWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::LooseLifeWindowParams>("RetryDialog", nullptr)); }},
      {DialogList::RETRY_DIALOG, "RetryDialog", "LevelLoseWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::LevelLoseWindowParams>(nullptr, true, nullptr, nullptr)); }},
      {DialogList::RETRY_DIALOG_BOSS, "RetryDialogBoss", "LevelLoseWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::LevelLoseWindowParams>(nullptr, true, nullptr, nullptr)); }},
      {DialogList::RETRY_DIALOG_HARD, "RetryDialogHard", "LevelLoseWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::LevelLoseWindowParams>(nullptr, true, nullptr, nullptr)); }},
      {DialogList::BOOST_UNLOCK_DIALOG, "BoostersUnlockTemplate", "BoosterUnlockWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::BoosterUnlockWindowParams>("paw", 2)); }},
      {DialogList::FRIENDS_LIST_DIALOG, "FriendsListTemplate", "FriendsListParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::FriendsListParams>()); }},
      {DialogList::FRIENDS_SEND_LIVES_DIALOG, "FriendsSendLivesTemplate", "FriendsListParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::FriendsListParams>()); }},
      {DialogList::FRIENDS_INVITE_DIALOG, "FriendsInviteTemplate", "FriendsInviteWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::FriendsInviteWindowParams>()); }},
      {DialogList::QUEST_DIALOG, "QuestTemplate", nullptr, nullptr},
      {DialogList::SEASON_ACTION_DIALOG, "WinterSaleTemplate", nullptr, nullptr},
      {DialogList::NEW_PAYER_PROMOTION_DIALOG, "SaleFreeTemplate", "NewPayerPromotionWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::NewPayerPromotionWindowParams>("", nullptr, nullptr, nullptr)); }},
      {DialogList::WELCOME_BACK_DIALOG, "WelcomeBackTemplate", "WelcomeBackWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::WelcomeBackWindowParams>(nullptr)); }},
      {DialogList::NO_STARS_DIALOG, "NoStarsTemplate", "NoStarsWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::NoStarsWindowParams>(1, 2, 3, nullptr)); }},
      {DialogList::NO_STARS_MAILBOX_DIALOG, "PollekMailBoxNoStarsDialog", "NoStarsWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::NoStarsWindowParams>(1, 2, 3, nullptr)); }},
      {DialogList::MAILBOX_DIALOG, "PollekMailBoxDialog", "MailBoxDialogParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::MailBoxDialogParams>(nullptr, 1, false)); }},
      {DialogList::BONUS_LOC_OPEN_DIALOG, "PopupBonusLocOpen", "BonusLocationOpenDialogParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::BonusLocationOpenDialogParams>(nullptr)); }},
      {DialogList::BONUS_LOC_COMPLETE_DIALOG, "BonusLocCompleteTemplate", "BonusLocationCompleteParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::BonusLocationCompleteParams>(2, nullptr)); }},
      {DialogList::BONUS_PRESENT_DIALOG, "PresentDialogTemplate", nullptr, nullptr},
      {DialogList::BONUS_1000_PRESENT_DIALOG, "Present1000DialogTemplate", nullptr, nullptr},
      {DialogList::GAME_CHANGE_DIALOG, "GameChangeTemplate", "GameChangeWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::GameChangeWindowParams>("other")); }},
      {DialogList::INDEPENDENCE_DAY_DIALOG, "IndependenceDayTemplate", nullptr, nullptr},
      {DialogList::UNIVERSAL_ACTION_DIALOG, "SpecialOfferTemplate", nullptr, nullptr},
      {DialogList::EVENT_CALL_DIALOG, "EventCallTemplate", nullptr, nullptr},
      {DialogList::EVENT_DIALOG, "EventTemplate", nullptr, nullptr},
      {DialogList::GET_EVENT_DIALOG, "GetEventTemplate", nullptr, nullptr},
      {DialogList::ADMIN_REWARD, "AdminRewardDialog", nullptr, nullptr},
      {DialogList::POLICY_CHANGE, "PolicyChangeDialog", nullptr, nullptr},
      {DialogList::HALLOWEEN_ACTION_DIALOG, "HalloweenActionTemplate", nullptr, nullptr},
      {DialogList::HALLOWEEN_EVENT_DIALOG, "HalloweenEventTemplate", nullptr, nullptr},
      {DialogList::HALLOWEEN_GET_EVENT_DIALOG, "HalloweenGetEventTemplate", nullptr, nullptr},
      {DialogList::HALLOWEEN_EVENT_CALL_DIALOG, "HalloweenEventCallTemplate", nullptr, nullptr},
      {DialogList::TGD_ACTION_DIALOG, "TgdActionTemplate", nullptr, nullptr},
      {DialogList::TGD_EVENT_DIALOG, "TgdEventTemplate", nullptr, nullptr},
      {DialogList::TGD_GET_EVENT_DIALOG, "TgdGetEventTemplate", nullptr, nullptr},
      {DialogList::TGD_EVENT_CALL_DIALOG, "TgdEventCallTemplate", nullptr, nullptr},
      {DialogList::CHRISTMAS_ACTION_DIALOG, "ChristmasActionTemplate", nullptr, nullptr},
      {DialogList::CHRISTMAS_EVENT_DIALOG, "ChristmasEventTemplate", nullptr, nullptr},
      {DialogList::CHRISTMAS_GET_EVENT_DIALOG, "ChristmasGetEventTemplate", nullptr, nullptr},
      {DialogList::CHRISTMAS_EVENT_CALL_DIALOG, "ChristmasEventCallTemplate", nullptr, nullptr},
      {DialogList::ST_VALENTINES_ACTION_DIALOG, "StValentinesActionTemplate", nullptr, nullptr},
      {DialogList::ST_VALENTINES_EVENT_DIALOG, "StValentinesEventTemplate", nullptr, nullptr},
      {DialogList::ST_VALENTINES_GET_EVENT_DIALOG, "StValentinesGetEventTemplate", nullptr, nullptr},
      {DialogList::ST_VALENTINES_EVENT_CALL_DIALOG, "StValentinesEventCallTemplate", nullptr, nullptr},
      {DialogList::EASTER_ACTION_DIALOG, "EasterActionTemplate", nullptr, nullptr},
      {DialogList::EASTER_EVENT_DIALOG, "EasterEventTemplate", nullptr, nullptr},
      {DialogList::EASTER_GET_EVENT_DIALOG, "EasterGetEventTemplate", nullptr, nullptr},
      {DialogList::EASTER_EVENT_CALL_DIALOG, "EasterEventCallTemplate", nullptr, nullptr},
      {DialogList::STORYLINE_DIALOG, "StorylineDialog", "StorylineWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::StorylineWindowParams>(std::vector<foundation::Value>{}, 5, nullptr)); }},
      {DialogList::UNLIMITED_LIVES_EXPIRED_DIALOG, "UnlimitedLifeExpiredDialog", nullptr, nullptr},
      {DialogList::COMIX_DIALOG, "COMIX_DIALOG", "ComixDialogParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::ComixDialogParams>(nullptr, foundation::Callback<void()>())); }},
      {DialogList::MAP_MENU_DIALOG, "MAP_MENU_DIALOG", "MapMenuDialogParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::MapMenuDialogParams>("tab")); }},
      {DialogList::LEADERBOARD_REWARD_DIALOG, "LEADERBOARD_REWARD_DIALOG", "LeaderboardRewardDialogParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::LeaderboardRewardDialogParams>(nullptr, true, false)); }},
      {DialogList::LEADERBOARD_DIALOG, "LEADERBOARD_DIALOG", nullptr, nullptr},
      {DialogList::GAME_WIN_BOSS_ANIMATION, "GameWinBossAnimationTemplate", "AnimationDialogParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::AnimationDialogParams>(nullptr, foundation::Value())); }},
      {DialogList::GAME_WIN_TRIPLE_STAR_ANIMATION, "PopupAnimationTripleStar", "AnimationDialogParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::AnimationDialogParams>(nullptr, foundation::Value())); }},
      {CommonDialogList::ERROR, "ErrorTemplate", "ErrorDialogWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::ErrorDialogWindowParams>()); }},
      {CommonDialogList::PURCHASE_FAILED_DIALOG, "PurchaseFailedTemplate", nullptr, nullptr},
      {CommonDialogList::PURCHASE_SUCCESS_DIALOG, "PurchaseSuccessTemplate", "PurchaseSuccessWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::PurchaseSuccessWindowParams>(std::vector<P::ObjectRef>{})); }},
      {CommonDialogList::SETTINGS_DIALOG, "SettingsDialog", nullptr, nullptr},
      {CommonDialogList::SETTINGS_DIALOG_SMALL, "SettingsDialogSmall", nullptr, nullptr},
      {CommonDialogList::POPUP_GAME_UPDATE, "PopupGameUpdate", "GameUpdateParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::GameUpdateParams>()); }},
      {CommonDialogList::CONNECT_DIALOG, "ConnectDialog", "ConnectDialogParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::ConnectDialogParams>()); }},
      {CommonDialogList::SOCIAL_NETWORK_CONNECT_DIALOG, "SocialNetworkConnectDialog", "DialogWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<vantrel::windows::dialogManager::DialogWindowParams>()); }},
      {CommonDialogList::SOCIAL_NETWORK_OTHERS_CONNECT_DIALOG, "ConnectDifferentNetwokDialog", "DialogWindowParams", [] { return std::static_pointer_cast<Params>(std::make_shared<vantrel::windows::dialogManager::DialogWindowParams>()); }},
      {CommonDialogList::ACCOUNT_SYNC_DIALOG, "AccountSyncDialog", "AccountSyncDialogParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::AccountSyncDialogParams>()); }},
      {CommonDialogList::APP_RATE_DIALOG, "PopupGameRate", nullptr, nullptr},
      {CommonDialogList::INSTALL_MOB_DIALOG, "InstallMobDialog", nullptr, nullptr},
      {CommonDialogList::ALERT_DIALOG, "AlertDialog", "AlertDialogParams", [] { return std::static_pointer_cast<Params>(std::make_shared<P::AlertDialogParams>()); }},
      {CommonDialogList::QUIT_DIALOG, "QuitDialog", nullptr, nullptr},
  };
  // Copies both lists into one sequence, in the same order as the table's two halves, so that a
  // single index serves for both.
  std::vector<std::string> listed;
  for (const char* name : DialogList::all()) listed.push_back(name);
  for (const char* name : CommonDialogList::all()) listed.push_back(name);
  // Has to stop the test, because the loop indexes rows by the length of listed: with one name
  // more than there are rows, the last pass would read past the end of the table.
  ASSERT_EQ(listed.size(), std::size(rows));
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    // Checks the constant against its text, and the next line checks the list's order. Swapping
    // two complete rows would still pass here, since each constant keeps its own name, but would
    // fail there at both positions.
    EXPECT_EQ(std::string(row.constant), row.name);
    EXPECT_EQ(listed[i], row.name) << "declaration order";
    if (!row.record) continue;
    auto record = row.make();
    // Ends the test on a null record, as the checks below dereference it.
    ASSERT_NE(record, nullptr);
    // className() may carry a dotted prefix, so only its last part is compared. The two social
    // network rows expect "DialogWindowParams", as they build the base record itself.
    EXPECT_EQ(lastPart(record->className()), row.record);
    // A record built without a callback must test as false here, so that a caller can tell whether
    // there is one to run.
    EXPECT_FALSE(record->callback);
    EXPECT_EQ(record->title, "");
  }
}

TEST(DialogRecords, ComputedValuesAndDefaults) {
  struct Stars {
    int cur, need;
    double size;
    const char* progress;
    // The progress text with the current count replaced by 0, so 3 of 10 gives "0/10".
    const char* empty;
    int remain;
  };
  // With 3 of 10 stars the size is 3 / 10 = 0.3 and 10 - 3 = 7 remain. A need of 0 gives size 1
  // instead of a division by zero, and 0 - 5 = -5 remain. With 12 of 10 nothing is clamped: the
  // size is 1.2 and -2 remain, so users of these values must expect sizes above 1 and negative
  // counts.
  const Stars stars[] = {{3, 10, 0.3, "3/10", "0/10", 7}, {5, 0, 1, "5/0", "0/0", -5}, {12, 10, 1.2, "12/10", "0/10", -2}};
  for (const Stars& s : stars) {
    P::NoStarsWindowParams p(s.cur, s.need, 0, nullptr);
    // Compares with a small tolerance, since 0.3 and 1.2 have no exact binary form.
    EXPECT_DOUBLE_EQ(p.sizeProgress(), s.size);
    EXPECT_EQ(p.starsProgress(), s.progress);
    EXPECT_EQ(p.starsProgressEmpty(), s.empty);
    EXPECT_EQ(p.starsRemain(), s.remain);
  }
  // Here empty is a flag set by the constructor, true unless false is passed, and not a question
  // about the selected users.
  P::FriendsListParams all;
  EXPECT_TRUE(all.empty);
  EXPECT_FALSE(P::FriendsListParams(false).empty);
  EXPECT_EQ(all.locationId, 0);
  EXPECT_TRUE(all.sendedRequests.empty());
  EXPECT_FALSE(all.requestId.has_value());
  // With nobody selected the result is no value at all, not an empty string, so callers must test
  // it before use.
  EXPECT_EQ(all.convertSelectUsersToCommaSeparatedString(), std::nullopt);
  for (const char* id : {"11", "22"}) {
    auto user = std::make_shared<vantrel::social::SocialUser>();
    user->id = id;
    all.select.push_back(user);
  }
  // The ids are joined in the order they were selected, with a semicolon between them despite the
  // method's name, and with none after the last.
  EXPECT_EQ(all.convertSelectUsersToCommaSeparatedString(), "11;22");
  EXPECT_FALSE(P::EventWindowParams(nullptr).isLast);
  EXPECT_FALSE(P::WelcomeBackWindowParams(nullptr).isLast);
  // Both lambdas below capture this counter by reference. Only the first record's callback is run,
  // so the count is 1; building the error record must not run the callback it is given.
  int closed = 0;
  P::BonusLocationCompleteParams complete(3, [&] { ++closed; });
  complete.callback();
  EXPECT_EQ(closed, 1);
  // The arguments are the callback, the title, the message, an error value and the place. The
  // title replaces the empty default that the table test expects of the records it builds.
  P::ErrorDialogWindowParams error([&] { ++closed; }, "t", "m", foundation::Value("e"), "place");
  EXPECT_EQ(error.title, "t");
  EXPECT_EQ(error.message, "m");
  EXPECT_EQ(error.place, "place");
}

// Supplies the stage, layers, bus and journal without the scripted manager, so the test can bring
// its own.
struct TitleNames : dialogtest::DialogTest {};

TEST_F(TitleNames, NamesWithoutAWindowOpenNothing) {
  pollek::windows::PollekDialogManager manager;
  // The manager keeps bare pointers to the fixture's bus and sounds; as a local of the test body
  // it is gone before the fixture releases them.
  wire(manager);
  manager.start();
  // All but the last name also stand in the table above: having a constant does not mean having a
  // window. COOKBOOK_DIALOG comes from PollekDialogList, which that table does not cover. Once a
  // window is registered for one of these names, the name has to leave this list.
  for (const char* name : {"OverviewMapTemplate", "ShopCoinVideo", "AdNotAvaliable", "MailTemplate", "QuestTemplate", "Present1000DialogTemplate", "IndependenceDayTemplate", "HalloweenActionTemplate", "HalloweenEventTemplate", "HalloweenGetEventTemplate", "HalloweenEventCallTemplate", "TgdActionTemplate", "TgdEventTemplate", "TgdGetEventTemplate", "TgdEventCallTemplate", "ChristmasActionTemplate", "ChristmasEventTemplate", "ChristmasGetEventTemplate", "ChristmasEventCallTemplate", "StValentinesActionTemplate", "StValentinesEventTemplate", "StValentinesGetEventTemplate", "StValentinesEventCallTemplate", "EasterActionTemplate", "EasterEventTemplate", "EasterGetEventTemplate", "EasterEventCallTemplate", "LEADERBOARD_DIALOG", "QuitDialog", "COOKBOOK_DIALOG"}) {
    SCOPED_TRACE(name);
    // Asks whether a window is registered for the name, not whether one is open, so it is checked
    // before the request.
    EXPECT_FALSE(manager.hasWindow(name));
    manager.createWindow(name);
    EXPECT_EQ(manager.currentWindow(), nullptr);
  }
  // Checked once for the whole loop: had a request got as far as its create event or a sound, a
  // line would be left here. An empty journal thus shows that the names were dropped before being
  // queued, which a null current window alone would not.
  EXPECT_TRUE(journal.empty());
  // The loop uses the literal text, so this ties the constant to it; otherwise the constant could
  // change while the loop went on testing the old name.
  EXPECT_EQ(std::string(pollek::windows::PollekDialogList::COOKBOOK_DIALOG), "COOKBOOK_DIALOG");
}

}  // namespace
