#pragma once
#include <string>

// Services the map's dialog order reads that belong to later parts of the
// game. Each keeps only what the map asks of it.

namespace vantrel::quests {

// Stands in for the quest manager of the quest services.
class QuestManager {
 public:
  virtual ~QuestManager() = default;
  bool enabled = false;
  // The quest dialog opens on the first map of a run.
  bool openDialogAtStart = false;
  // The quest dialog was shown in this run.
  bool showed = false;
  // The last level moved a quest on and the player has not seen it yet.
  bool progressAndShowed = false;
};

}  // namespace vantrel::quests

namespace vantrel::windows {

// Stands in for the app rating dialog of the map menu: the flags the map
// reads before it offers the rating.
class AppRateDialog {
 public:
  static constexpr const char* RATED_KEY = "rated";
  static constexpr const char* SHOWN_DATE_KEY = "app_rate_dialog_shown_date";

  static inline bool isShownedThisSession = false;
  // Rating switched off by the server counts as rated.
  static inline bool ratingSwitchedOff = false;
  // The stored "rated" flag, or rating switched off.
  static bool isAlreadyRated();
  // The stored shown date is today's local date.
  static bool getIsShownToday();
};

}  // namespace vantrel::windows

namespace vantrel::state {

// Today's local calendar date, "YYYY-MM-DD".
std::string localDateToday();

}  // namespace vantrel::state
