#include "vantrel/analytics/M3Analytics.h"

#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/M3Repository.h"

namespace vantrel::analytics {

std::string M3Analytics::areaLevel(std::int32_t level) {
  std::string number = std::to_string(level);
  if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
  return "Group" + std::to_string(ApplicationConfig::getInstance()->testAB()) + ":Level_" + number;
}

std::string M3Analytics::areaSelectedLv() {
  // "lvl12" and the like: the number is what follows the letters.
  const std::string& name = domain::M3Repository::getInstance()->selectedLevel();
  std::int32_t level = 0;
  for (char c : name)
    if (c >= '0' && c <= '9') level = level * 10 + (c - '0');
  return areaLevel(level);
}

}  // namespace vantrel::analytics
