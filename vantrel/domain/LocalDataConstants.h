/*
 * Keeps the spelling of the preferences keys in one place, so that the code that writes a value
 * and the code that reads it use the same text. The strings themselves are what the store knows:
 * changing one leaves values saved under the old text unread, while renaming a constant changes
 * nothing stored.
 */
#pragma once

namespace vantrel::domain {

// The names of the game's preferences keys.
class LocalDataConstants {
 public:
  // These are pointers to literals, so compare keys by content; == on two of them compares
  // addresses.
  static constexpr const char* ANIMATE_NEW_CLOUD = "animate_new_cloud";
  static constexpr const char* MUSIC_TOGGLE = "music_toggle";
  static constexpr const char* SOUND_TOGGLE = "sound_toggle";
  static constexpr const char* SEND_REQUEST_FRIEND = "send_request_friend";
  static constexpr const char* DATA_OF_LAST_POSTING = "data_of_last_posting";
  static constexpr const char* GET_BOOST_HELP = "get_boost_help";
  static constexpr const char* CHECK_FS = "check_fs";
  static constexpr const char* SESSION_ID = "session_id";
  static constexpr const char* SESSION_LENGTH = "session_length";
  static constexpr const char* SESSION_TIME = "session_time";
  static constexpr const char* LAST_SESSION_END_TIME = "last_session_end_time";
  static constexpr const char* SESSION_NUM = "session_num";
  static constexpr const char* FIRST_SESSION_PASS_FLAG = "first_session_pass_flag";
  static constexpr const char* LANGUAGE = "language";
  static constexpr const char* NOTIFICATIONS_DISABLED = "notifications_disabled";
  static constexpr const char* FIRST_SESSION_DATE = "first_session_date";
  static constexpr const char* CAN_GET_DAILYBONUS_OFFLINE = "can_get_dailybonus_offline";
  static constexpr const char* LEADERBOARD_REWARD_DISABLED = "leaderboard_reward_disabled";
  // The mixed case here is part of the key and has to stay.
  static constexpr const char* SESSION_DAILYBONUSREWARD = "session_dailyBonusReward";
  static constexpr const char* SESSION_DAILYBONUSSTAGE = "session_dailyBonusStage";
  static constexpr const char* SESSION_DAILYBONUSTIME = "session_dailyBonusTime";
  static constexpr const char* LAST_SESSION_PAUSED = "last_session_paused";
  // Ends in an underscore, unlike the other keys, and is a different key from last_session_paused
  // and last_session_end_time.
  static constexpr const char* LAST_SESSION = "LAST_SESSION_";
  static constexpr const char* UNLIMITED_LIFE_IN_LAST_SESSION = "UNLIMITED_LIFE_IN_LAST_SESSION";
  static constexpr const char* CREATED_SHORTCUT = "CREATED_SHORTCUT";
};

}  // namespace vantrel::domain
