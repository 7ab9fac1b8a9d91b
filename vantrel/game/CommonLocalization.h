/*
 * Gives C++ code compile-time names for the string keys of one translation domain, so that a
 * misspelt constant fails to compile, while a misspelt literal would not. The class holds no state
 * and has no methods: its members are static and public, and are used without an instance. Being
 * static constexpr members, they are implicitly inline, so including the header in several sources
 * needs no separate definition.
 */
#pragma once

namespace vantrel::game {

// Keys of the shared translation domain that dialogs and panels use.
class CommonLocalization {
 public:
  // Names the domain, while the constants below are keys within it.
  static constexpr const char* TRANSLATION_DOMAIN = "common";

  // The values are plain C strings: == on two of them compares addresses, so compare the text with
  // strcmp or a std::string_view.
  static constexpr const char* LABEL_YES = "yes";
  static constexpr const char* LABEL_NO = "no";
  static constexpr const char* LABEL_BUY = "buy";
  static constexpr const char* LABEL_ACTION = "action";
  static constexpr const char* LABEL_END_TIME = "endTime";
  static constexpr const char* LABEL_FREE = "free";
  static constexpr const char* LABEL_HOURS = "hours";
  static constexpr const char* LABEL_UNLIMITED = "unlimited";
  // The key can't be derived from the constant's name: here it carries a txt prefix, and plural
  // and singular are separate keys.
  static constexpr const char* LABEL_BOOSTERS = "txtBoosters";
  static constexpr const char* LABEL_BOOSTER = "txtBooster";
  static constexpr const char* LABEL_HOUR = "hour";
  static constexpr const char* LABEL_SHARE = "share";
  static constexpr const char* LABEL_CONTINUE = "continue";
  static constexpr const char* LABEL_GET = "get";
  static constexpr const char* LABEL_PLAY_ON = "play_on";
  static constexpr const char* LABEL_ASK = "ask";
  static constexpr const char* LABEL_INVITE = "invite";
  static constexpr const char* LABEL_PLAY = "play";
  static constexpr const char* LABEL_SKIP = "skip";
  static constexpr const char* LABEL_BUTTON_FACEBOOK_LOGIN = "buttonFacebookLogin";
  static constexpr const char* LABEL_BUTTON_FACEBOOK_LOGOUT = "buttonFacebookLogout";
  static constexpr const char* LABEL_FACEBOOK_CONNECT = "textLoginFBForProgress";
  static constexpr const char* LABEL_SOCIAL_NETWORK_CONNECT = "textLoginOKForProgress";
  static constexpr const char* LABEL_FOR_MOVIE_ADV = "for_movie_adv";
  static constexpr const char* LABEL_CHAPTER = "chapter";
  static constexpr const char* LABEL_WATCH = "watch";
  static constexpr const char* LABEL_EASTER_TITLE = "easter_title";
  static constexpr const char* LABEL_LEVEL = "level";
  static constexpr const char* LABEL_SCORE = "score";
  static constexpr const char* LABEL_GOALS = "goals";
  static constexpr const char* LABEL_TASK = "task";
  // A key of its own, not built from LABEL_TASK at run time.
  static constexpr const char* LABEL_TASK2 = "task2";
  static constexpr const char* LABEL_GAME_NAME = "game_name";
  static constexpr const char* LABEL_DOWNLOAD_AT = "download_at";
  static constexpr const char* LABEL_COMING_SOON = "coming_soon";
  static constexpr const char* LABEL_DONT_SHOW_AGAIN = "dont_show_again";
  // A prefix: the event's name follows.
  static constexpr const char* LABEL_EVENT_TITLE = "window_title_";
  static constexpr const char* LABEL_GET_EVENT_DESCRIPTION = "getEventDescription";
  static constexpr const char* LABEL_EVENT_CALL_DESCRIPTION = "eventCallDescription";
  static constexpr const char* LABEL_EVENT_DIALOG_DESCRIPTION = "eventDialogDescription";
  // Upper case keeps this identifier apart from the keyword new; the key itself is lower case.
  static constexpr const char* NEW = "new";
  static constexpr const char* TOP = "top";
};

}  // namespace vantrel::game
