#pragma once
#include <cstdint>

namespace vantrel::services {

// Counts the runs of the game in the preferences ("SessionsCounter").
class SessionsCounter {
 public:
  static constexpr const char* KEY = "SessionsCounter";

  // Once per run: adds 1 to the stored count and logs it.
  static void appStarted();
  static std::int32_t count();
  // Lets the next appStarted count again (tests).
  static void resetRun();
};

}  // namespace vantrel::services
