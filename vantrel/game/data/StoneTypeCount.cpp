/*
 * Converts a stone kind and its count to and from a keyed value, with the kind stored by name and
 * looked up again on reading.
 */
#include "vantrel/game/data/StoneTypeCount.h"

#include <string>

#include "foundation/Value.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::data {

std::shared_ptr<StoneTypeCount> StoneTypeCount::parse(const foundation::Value& data) {
  return std::make_shared<StoneTypeCount>(StoneType::getStoneType(data["stoneType"].toString()), data["count"].toInt());
}

foundation::Value StoneTypeCount::jsonData() const {
  foundation::Value out = foundation::Value::map();
  // A null kind is written as an empty string, so the key is present either way.
  out.set("stoneType", stoneType ? std::string(stoneType->name()) : std::string());
  out.set("count", count);
  return out;
}

}  // namespace vantrel::game::data
