/*
 * Builds the area texts that accompany design events, with padded numbers.
 */
#include "vantrel/analytics/M3Analytics.h"

#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/M3Repository.h"

namespace vantrel::analytics {

namespace {
// 7 becomes "007", while 1234 keeps its four digits.
std::string threeDigits(std::int32_t value) {
  std::string number = std::to_string(value);
  if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
  return number;
}
}  // namespace

std::string M3Analytics::areaLevel(std::int32_t level) {
  return "Group" + std::to_string(ApplicationConfig::getInstance()->testAB()) + ":Level_" + threeDigits(level);
}

std::string M3Analytics::areaSelectedLv() {
  // "lvl12" and the like: the number is what follows the letters.
  const std::string& name = domain::M3Repository::getInstance()->selectedLevel();
  // Digits are gathered from left to right wherever they stand: "lvl12" gives 1, then 1 * 10 + 2 =
  // 12. A name without digits gives level 0.
  std::int32_t level = 0;
  for (char c : name)
    if (c >= '0' && c <= '9') level = level * 10 + (c - '0');
  return areaLevel(level);
}

std::string M3Analytics::areaLocation(std::int32_t location) { return "Location_" + threeDigits(location); }

}  // namespace vantrel::analytics
