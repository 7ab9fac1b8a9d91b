#pragma once
#include <cstdint>
#include <string>

namespace vantrel::analytics {

// The match-3 engine's analytics texts.
class M3Analytics {
 public:
  // "Group" + the A/B group + ":Level_" + the level, at least three digits.
  static std::string areaLevel(std::int32_t level);
  // "Location_" + the id, at least three digits.
  static std::string areaLocation(std::int32_t location);
};

}  // namespace vantrel::analytics
