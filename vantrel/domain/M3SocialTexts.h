/*
 * Names the string ids of the social texts in one place and builds the full id by putting the
 * domain and an underscore before a short one. The constants hold ids, not wording, so changing a
 * value changes which text is asked for.
 */
#pragma once
#include <string>

namespace vantrel::domain {

// The text ids of social posts, requests and invitations.
class M3SocialTexts {
 public:
  // Serves as the prefix in getId: "okStatus" becomes "socialTexts_okStatus". Changing it shifts
  // every id that getId builds.
  static constexpr const char* TRANSLATION_DOMAIN = "socialTexts";
  static constexpr const char* MAIL_SEND_LIFE_REQUEST = "mailSendLifeRequest";
  // The capital K belongs to the value, and getId passes letters through unchanged.
  static constexpr const char* KEEP_MY_GIFT = "KeepMyGift";
  static constexpr const char* HI_KEEP_YOUR_LIFE = "hiKeepYourLife";
  static constexpr const char* THERE_NEED_YOUR_HELP = "thereNeedYourHelp";
  static constexpr const char* HI_THERE_ARE_CATS = "hiThereAreCats";
  static constexpr const char* SEND_ME_LIFE = "sendMeLife";
  static constexpr const char* MY_RESULT_BETTER = "myResultBetter";
  static constexpr const char* TRY_TO_OVERTAKE_ME = "tryToOvertakeMe";
  static constexpr const char* BOOSTERS_UNLOCK_POSTING = "boostersUnlockPosting";
  static constexpr const char* BONUS_LEVEL_POSTING = "bonusLevelPosting";
  static constexpr const char* LEVEL_COMPLETE_POSTING = "levelCompletePosting";
  static constexpr const char* FRIEND_LIST_REQUEST = "friendListRequest";
  static constexpr const char* FRIEND_LIST_LOCATION = "friendListRequestLocation";
  // The value ends in an underscore, so getId gives "socialTexts_medalReward_" and anything
  // appended needs no separator of its own.
  static constexpr const char* MEDAL_REWARD = "medalReward_";
  static constexpr const char* MAIL_SEND_LOCATION_KEY_REQUEST = "mailSendLocationKeyRequest";
  static constexpr const char* OK_STATUS = "okStatus";
  // This value and the next carry no "posting" part, unlike their constants' names, so search for
  // the value when tracing a text.
  static constexpr const char* POSTING_TXT_LABEL_UP = "txtLabelUp";
  static constexpr const char* POSTING_TXT_LABEL_BOTTOM = "txtLabelBottom";
  static constexpr const char* FRIEND_INVITE_DIALOG = "friendInviteDialog";
  static constexpr const char* FRIEND_INVITE_DIALOG_DATE = "friendInviteDialogDate";
  // Not the same id as OK_STATUS, whose value is "okStatus".
  static constexpr const char* SET_STATUS_Ok = "setStatusOk";
  static constexpr const char* SOCIAL_QUEST_SHARE = "socialQuestShare";
  static constexpr const char* QUEST_SHARE = "questShare";
  static constexpr const char* LEADERBOARD_SHARE = "leaderboardShare";
  static constexpr const char* FRIENDS_INVITE_REWARD_SHARE = "friendsInviteRewardShare";
  static constexpr const char* LEADERBOARD_PLACE_FRIENDS = "leaderboardPlaceFriends";
  static constexpr const char* LEADERBOARD_PLACE_TOP = "leaderboardPlaceTop";
  static constexpr const char* LEADERBOARD_REWARD_FRIENDS = "leaderboardRewardFriends";
  static constexpr const char* LEADERBOARD_REWARD_TOP = "leaderboardRewardTop";
  static constexpr const char* HELP_DIFFICULT_LEVEL = "helpDifficultLevel";
  static constexpr const char* YOUR_RECORD_BROKEN = "yourRecordBroken";
  static constexpr const char* SHARE_WITH_FRIENDS = "shareWithFriends";
  static constexpr const char* POSTING_BEST_RESULT_LEVEL = "postingBestResultLevel";
  // From here on the values use underscores, here even with capitals. They must be kept letter for
  // letter, since getId does not normalise them.
  static constexpr const char* MAIL_REQUEST_BOOST = "mail_Request_Boost";
  static constexpr const char* EARN_REWARD = "earn_reward";
  static constexpr const char* NEW_RECIPE = "new_recipe";
  // The instant ids put "instant" first in the value, while the constants' names put it last.
  static constexpr const char* REQUEST_LIFE_INSTANT = "instant_request_life";
  static constexpr const char* SEND_LIFE_INSTANT = "instant_send_life";
  static constexpr const char* INVITE_INSTANT = "instant_invite";
  static constexpr const char* BESTRESULT_INSTANT = "instant_best_result";
  static constexpr const char* SHARE_INSTANT = "instant_share";

  // "socialTexts_" followed by the id.
  static std::string getId(const std::string& id) { return std::string(TRANSLATION_DOMAIN) + "_" + id; }
};

}  // namespace vantrel::domain
