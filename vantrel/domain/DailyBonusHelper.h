#pragma once

namespace vantrel::domain {

// Stands in for the daily-bonus check; so far what a user sync tells it.
class DailyBonusHelper {
 public:
  DailyBonusHelper() = delete;
  // The next day's bonus may be taken offline again.
  static void onUserSynced();
};

}  // namespace vantrel::domain
