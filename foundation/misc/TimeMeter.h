#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vantrel::misc {

// Named start times (wall-clock milliseconds) of the warm-up load tasks.
class TimeMeter {
 public:
  static void start(const std::string& name);
  // Restarts the timer unless reset is false; nothing is measured or logged.
  static void end(const std::string& name, bool reset = true);
  // The stored time stamp, if the name was ever started or reset.
  static std::optional<std::int64_t> timeOf(const std::string& name);

 private:
  static std::map<std::string, std::int64_t>& _timers();
};

}  // namespace vantrel::misc
