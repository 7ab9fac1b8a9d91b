/*
 * Builds rewards from maps, arrays or JSON text, and writes one back as a map.
 */
#include "vantrel/domain/Reward.h"

#include "foundation/ValueMap.h"
#include "vantrel/domain/ConfigValues.h"

namespace vantrel::domain {

// Anything but a map leaves an empty name and zero counts.
Reward::Reward(const foundation::Value& data) {
  if (!data.isMap()) return;
  _name = ConfigValues::text(data, "name");
  _count = ConfigValues::integer(data, "count");
  if (data.has("movesCount")) _movesCount = ConfigValues::integer(data, "movesCount");
  if (data.has("extraCount")) _extraCount = ConfigValues::integer(data, "extraCount");
}

foundation::Value Reward::toHash() const {
  return foundation::Value::map({{"name", _name}, {"count", _count}, {"extraCount", _extraCount}});
}

// Compares the text itself, so case matters: "Wand" is not a booster.
bool Reward::isBoosterByName(const std::string& name) {
  for (const char* booster : BOOSTER_REWARD)
    if (name == booster) return true;
  return false;
}

// Keeps the array's order but skips entries that are not maps, so list positions may differ from
// array positions.
RewardList Reward::listFrom(const foundation::Value& array) {
  RewardList list;
  if (!array.isArray()) return list;
  for (const foundation::Value& item : array.asArray())
    if (item.isMap()) list.push_back(std::make_shared<Reward>(item));
  return list;
}

RewardList Reward::listFromJson(const foundation::Value& text) {
  return listFrom(ConfigValues::jsonArray(text));
}

}  // namespace vantrel::domain
