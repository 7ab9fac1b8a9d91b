#pragma once
#include <cstdint>
#include <string>

namespace vantrel::analytics {

// The match-3 engine's analytics texts.
class M3Analytics {
 public:
  // "Group" + the A/B group + ":Level_" + the level, at least three digits.
  static std::string areaLevel(std::int32_t level);
  // The area of the level chosen on the map (M3Repository::selectedLevel).
  static std::string areaSelectedLv();
  // "Location_" + the location, at least three digits.
  static std::string areaLocation(std::int32_t location);
};

}  // namespace vantrel::analytics
