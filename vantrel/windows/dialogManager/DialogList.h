/*
 * Holds the strings by which windows are registered, requested and found. A name goes from a
 * caller into DialogManager::createWindow, is looked up in the helper's registry, and travels in
 * the queue node until the factory stored under it runs. The lookup is by exact text, so a
 * registration and a request must share the value, whatever the constant is called. The split into
 * two classes means nothing to the registry. The lists from all() hold plain pointers, so compare
 * their elements as strings, not with ==.
 */
#pragma once
#include <vector>

namespace vantrel::windows::dialogManager {

// The engine's dialog names. Names without a registered window (the holiday
// dialogs among them) are ignored when requested.
class DialogList {
 public:
  // The plain, boss and hard names are three separate keys. The registry does not fall back from
  // one to another, so a title that requests "GameStartBossTemplate" must register that name
  // itself, even if the same window class serves all three. The win and retry names below work the
  // same way.
  static constexpr const char* GAME_START = "GameStartTemplate";
  static constexpr const char* GAME_START_BOSS = "GameStartBossTemplate";
  static constexpr const char* GAME_START_HARD = "GameStartHardTemplate";
  static constexpr const char* GAME_GOAL = "GoalTemplate";
  static constexpr const char* OVERVIEW_MAP = "OverviewMapTemplate";
  static constexpr const char* GAME_LOSE = "GameLoseTemplate";
  static constexpr const char* GAME_WIN = "GameWinTemplate";
  static constexpr const char* GAME_WIN_HARD = "GameWinHardTemplate";
  static constexpr const char* GAME_WIN_BOSS = "GameWinBossTemplate";
  static constexpr const char* GAME_HELP = "TutorTemplate";
  static constexpr const char* GAME_PAUSE = "GamePauseTemplate";
  static constexpr const char* SHOP_LIFE = "ShopLifeTemplate";
  static constexpr const char* SHOP_COINS = "ShopCoinTemplate";
  static constexpr const char* SHOP_COINS_VIDEO = "ShopCoinVideo";
  // The spelling is part of the key: a registration or request written as a literal has to repeat
  // it letter for letter, or the lookup misses and the request is dropped.
  static constexpr const char* AD_NOT_AVALIABLE = "AdNotAvaliable";
  static constexpr const char* LOCATION_COMPLETE = "LocationCompleteTemplate";
  static constexpr const char* COMING_SOON = "LastLocationTemplate";
  static constexpr const char* BOOSTER_SHOP = "BoosterShopTemplate";
  static constexpr const char* MAIL_DIALOG = "MailTemplate";
  static constexpr const char* DAILY_BONUS_DIALOG = "DailyBonusTemplate";
  static constexpr const char* BEST_RESULT_DIALOG = "BestResultTemplate";
  static constexpr const char* LOOSE_LIFE_DIALOG = "LooseLifeTemplate";
  static constexpr const char* RETRY_DIALOG = "RetryDialog";
  static constexpr const char* RETRY_DIALOG_BOSS = "RetryDialogBoss";
  static constexpr const char* RETRY_DIALOG_HARD = "RetryDialogHard";
  static constexpr const char* BOOST_UNLOCK_DIALOG = "BoostersUnlockTemplate";
  static constexpr const char* FRIENDS_LIST_DIALOG = "FriendsListTemplate";
  static constexpr const char* FRIENDS_SEND_LIVES_DIALOG = "FriendsSendLivesTemplate";
  static constexpr const char* FRIENDS_INVITE_DIALOG = "FriendsInviteTemplate";
  static constexpr const char* QUEST_DIALOG = "QuestTemplate";
  // The value does not follow from the constant here or in the next line. The manager logs the
  // value, so a request for this dialog shows up in the log as "Create window WinterSaleTemplate".
  static constexpr const char* SEASON_ACTION_DIALOG = "WinterSaleTemplate";
  static constexpr const char* NEW_PAYER_PROMOTION_DIALOG = "SaleFreeTemplate";
  static constexpr const char* WELCOME_BACK_DIALOG = "WelcomeBackTemplate";
  static constexpr const char* NO_STARS_DIALOG = "NoStarsTemplate";
  static constexpr const char* NO_STARS_MAILBOX_DIALOG = "PollekMailBoxNoStarsDialog";
  static constexpr const char* MAILBOX_DIALOG = "PollekMailBoxDialog";
  static constexpr const char* BONUS_LOC_OPEN_DIALOG = "PopupBonusLocOpen";
  static constexpr const char* BONUS_LOC_COMPLETE_DIALOG = "BonusLocCompleteTemplate";
  static constexpr const char* BONUS_PRESENT_DIALOG = "PresentDialogTemplate";
  static constexpr const char* BONUS_1000_PRESENT_DIALOG = "Present1000DialogTemplate";
  static constexpr const char* GAME_CHANGE_DIALOG = "GameChangeTemplate";
  static constexpr const char* INDEPENDENCE_DAY_DIALOG = "IndependenceDayTemplate";
  static constexpr const char* UNIVERSAL_ACTION_DIALOG = "SpecialOfferTemplate";
  // These three have no season prefix and are keys of their own; a request for a prefixed name
  // that is not registered does not end up here.
  static constexpr const char* EVENT_CALL_DIALOG = "EventCallTemplate";
  static constexpr const char* EVENT_DIALOG = "EventTemplate";
  static constexpr const char* GET_EVENT_DIALOG = "GetEventTemplate";
  static constexpr const char* ADMIN_REWARD = "AdminRewardDialog";
  static constexpr const char* POLICY_CHANGE = "PolicyChangeDialog";
  // From here to the Easter names, each season has the same four keys: a prefix, then Action,
  // Event, GetEvent or EventCall, then Template. For example, "StValentines" + "GetEvent" +
  // "Template" gives "StValentinesGetEventTemplate". Keep the pattern when adding a season.
  static constexpr const char* HALLOWEEN_ACTION_DIALOG = "HalloweenActionTemplate";
  static constexpr const char* HALLOWEEN_EVENT_DIALOG = "HalloweenEventTemplate";
  static constexpr const char* HALLOWEEN_GET_EVENT_DIALOG = "HalloweenGetEventTemplate";
  static constexpr const char* HALLOWEEN_EVENT_CALL_DIALOG = "HalloweenEventCallTemplate";
  static constexpr const char* TGD_ACTION_DIALOG = "TgdActionTemplate";
  static constexpr const char* TGD_EVENT_DIALOG = "TgdEventTemplate";
  static constexpr const char* TGD_GET_EVENT_DIALOG = "TgdGetEventTemplate";
  static constexpr const char* TGD_EVENT_CALL_DIALOG = "TgdEventCallTemplate";
  static constexpr const char* CHRISTMAS_ACTION_DIALOG = "ChristmasActionTemplate";
  static constexpr const char* CHRISTMAS_EVENT_DIALOG = "ChristmasEventTemplate";
  static constexpr const char* CHRISTMAS_GET_EVENT_DIALOG = "ChristmasGetEventTemplate";
  static constexpr const char* CHRISTMAS_EVENT_CALL_DIALOG = "ChristmasEventCallTemplate";
  static constexpr const char* ST_VALENTINES_ACTION_DIALOG = "StValentinesActionTemplate";
  static constexpr const char* ST_VALENTINES_EVENT_DIALOG = "StValentinesEventTemplate";
  static constexpr const char* ST_VALENTINES_GET_EVENT_DIALOG = "StValentinesGetEventTemplate";
  static constexpr const char* ST_VALENTINES_EVENT_CALL_DIALOG = "StValentinesEventCallTemplate";
  static constexpr const char* EASTER_ACTION_DIALOG = "EasterActionTemplate";
  static constexpr const char* EASTER_EVENT_DIALOG = "EasterEventTemplate";
  static constexpr const char* EASTER_GET_EVENT_DIALOG = "EasterGetEventTemplate";
  static constexpr const char* EASTER_EVENT_CALL_DIALOG = "EasterEventCallTemplate";
  static constexpr const char* STORYLINE_DIALOG = "StorylineDialog";
  static constexpr const char* UNLIMITED_LIVES_EXPIRED_DIALOG = "UnlimitedLifeExpiredDialog";
  // The values of this and the next three constants repeat the constant's own name, without the
  // Template ending used by most others.
  static constexpr const char* COMIX_DIALOG = "COMIX_DIALOG";
  static constexpr const char* MAP_MENU_DIALOG = "MAP_MENU_DIALOG";
  static constexpr const char* LEADERBOARD_REWARD_DIALOG = "LEADERBOARD_REWARD_DIALOG";
  static constexpr const char* LEADERBOARD_DIALOG = "LEADERBOARD_DIALOG";
  static constexpr const char* GAME_WIN_BOSS_ANIMATION = "GameWinBossAnimationTemplate";
  static constexpr const char* GAME_WIN_TRIPLE_STAR_ANIMATION = "PopupAnimationTripleStar";
  // Every name, in declaration order.
  static const std::vector<const char*>& all();
};

// Dialog names shared by every title.
class CommonDialogList {
 public:
  // Names here share one registry with those of DialogList when a title registers both, so a value
  // must not occur in both classes: registering a name a second time throws.
  static constexpr const char* ERROR = "ErrorTemplate";
  static constexpr const char* PURCHASE_FAILED_DIALOG = "PurchaseFailedTemplate";
  static constexpr const char* PURCHASE_SUCCESS_DIALOG = "PurchaseSuccessTemplate";
  static constexpr const char* SETTINGS_DIALOG = "SettingsDialog";
  static constexpr const char* SETTINGS_DIALOG_SMALL = "SettingsDialogSmall";
  static constexpr const char* POPUP_GAME_UPDATE = "PopupGameUpdate";
  // Has the same text as DialogManager::CONNECT_DIALOG, the one name the queue lets through while
  // showing is switched off. Change both together, or this dialog would wait like the others.
  static constexpr const char* CONNECT_DIALOG = "ConnectDialog";
  static constexpr const char* SOCIAL_NETWORK_CONNECT_DIALOG = "SocialNetworkConnectDialog";
  static constexpr const char* SOCIAL_NETWORK_OTHERS_CONNECT_DIALOG = "ConnectDifferentNetwokDialog";
  static constexpr const char* ACCOUNT_SYNC_DIALOG = "AccountSyncDialog";
  static constexpr const char* APP_RATE_DIALOG = "PopupGameRate";
  static constexpr const char* INSTALL_MOB_DIALOG = "InstallMobDialog";
  static constexpr const char* ALERT_DIALOG = "AlertDialog";
  static constexpr const char* QUIT_DIALOG = "QuitDialog";
  // Every name, in declaration order.
  static const std::vector<const char*>& all();
};

}  // namespace vantrel::windows::dialogManager
