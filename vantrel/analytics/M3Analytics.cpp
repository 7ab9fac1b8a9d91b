#include "vantrel/analytics/M3Analytics.h"

#include "vantrel/ApplicationConfig.h"

namespace vantrel::analytics {

namespace {
std::string threeDigits(std::int32_t value) {
  std::string number = std::to_string(value);
  if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
  return number;
}
}  // namespace

std::string M3Analytics::areaLevel(std::int32_t level) {
  return "Group" + std::to_string(ApplicationConfig::getInstance()->testAB()) + ":Level_" + threeDigits(level);
}

std::string M3Analytics::areaLocation(std::int32_t location) { return "Location_" + threeDigits(location); }

}  // namespace vantrel::analytics
