/*
 * Turns configuration values into typed records for booster unlock levels, star rewards and
 * lottery slots. Boosters stay in a vector in map iteration order, so both lookups are linear and
 * the first match wins.
 */
#include "vantrel/domain/BoostersAvailability.h"

#include "foundation/NumberText.h"
#include "foundation/ValueMap.h"
#include "vantrel/domain/ConfigValues.h"

namespace vantrel::domain {

// Replaces earlier entries even when the data is no map, which leaves the list empty. A level
// whose text does not start with a number becomes 0.
void BoostersAvailability::parse(const foundation::Value& data) {
  _boosters.clear();
  if (!data.isMap()) return;
  for (const auto& [key, value] : data.asMap())
    _boosters.emplace_back(key, foundation::parseLeadingInt(value.toString()).value_or(0));
}

// Since isBoosterAvailabe compares with a strict less-than, a booster with level 5 is available
// from level 6, and an unlisted one from level 1.
std::int32_t BoostersAvailability::getReqLevel(const std::string& booster) const {
  for (const auto& [id, level] : _boosters)
    if (id == booster) return level;
  return 0;
}

std::optional<std::string> BoostersAvailability::getBonusFromLevel(std::int32_t level) const {
  for (const auto& [id, unlock] : _boosters)
    if (unlock == level) return id;
  return std::nullopt;
}

void StarBonusData::parse(const foundation::Value& data) {
  _count = ConfigValues::integer(data, "count");
  _item = ConfigValues::text(data, "item");
  _stars = ConfigValues::integer(data, "stars");
}

void LotteryData::parse(const foundation::Value& data) {
  _slot = ConfigValues::integer(data, "slot");
  _item = ConfigValues::text(data, "item");
  _count = ConfigValues::integer(data, "count");
}

// Index 0 gives "s_weekly_1"; indices follow the same weekly, daily, fast order as getTypeFromId.
std::optional<std::string> LotteryData::getOrderItem(int index) {
  if (index < 0 || index > 2) return std::nullopt;
  return std::string(ORDERS[index]) + "1";
}

std::optional<std::string> LotteryType::getTypeFromId(int id) {
  switch (id) {
    case 0: return std::string(WEEKLY);
    case 1: return std::string(DAILY);
    case 2: return std::string(FAST);
    default: return std::nullopt;
  }
}

}  // namespace vantrel::domain
