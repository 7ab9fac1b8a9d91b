#pragma once
#include <array>

namespace mvc::framework::api {

// Log levels of the framework: a message passes a target when its level is
// not above the manager's level.
class LogLevel {
 public:
  static constexpr unsigned FATAL = 2;
  static constexpr unsigned ERROR = 4;
  static constexpr unsigned WARN = 8;
  static constexpr unsigned INFO = 16;
  static constexpr unsigned DEBUG = 32;

  // Indexed by level; entries that are no level are null.
  static const std::array<const char*, 33> NAME;
};

}  // namespace mvc::framework::api
