#include "vantrel/analytics/M3Analytics.h"

#include "vantrel/ApplicationConfig.h"

namespace vantrel::analytics {

std::string M3Analytics::areaLevel(std::int32_t level) {
  std::string number = std::to_string(level);
  if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
  return "Group" + std::to_string(ApplicationConfig::getInstance()->testAB()) + ":Level_" + number;
}

}  // namespace vantrel::analytics
