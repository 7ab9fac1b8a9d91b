#pragma once
#include <cstdint>
#include <string>

#include "foundation/Value.h"

namespace vantrel::domain {

// Dates and times stamped into user data the device builds itself, and the
// hand-over of restored or expired lives to the local user data on mobile
// builds. A time below 0 means server time now.
class UserLocalTimestamp {
 public:
  UserLocalTimestamp() = delete;

  static void tryAddLifeToLocalProcessor(std::int32_t count, double restorationMs);
  static void tryRemoveUnlimLifeFromLocalProcessor();
  static void updateLivesRestored(const foundation::Value& data, double timeMs = -1);
  static bool updateAllLocationsAdded(const foundation::Value& data, double timeMs = -1);
  static bool updateLocationAdded(const foundation::Value& data, double timeMs = -1);
  static bool updateAllLevelsAdded(const foundation::Value& data, double timeMs = -1);
  static bool updateLevelAdded(const foundation::Value& data, double timeMs = -1);
  static std::string getMysqlDateFromTimestamp(double timeMs = -1);
  static std::string getMysqlDateTimeFromTimestamp(double timeMs = -1);

  // Server time in milliseconds; the device clock before a repository exists.
  static double serverTimeMs();
  // A time below 0 as now, then to the nearest whole millisecond.
  static double wholeMs(double timeMs);
};

}  // namespace vantrel::domain
