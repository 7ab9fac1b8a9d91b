/*
 * Converts a motion cell between level data and its fields. On the way in, parse also derives
 * subType and locked from what it read. On the way out, getData writes the same keys that parse
 * reads and toJSON turns that value into text. The derived fields are not written, since parse
 * works them out again.
 */
#include "vantrel/game/stonesComponents/MotionData.h"

#include <cstddef>

#include "foundation/misc/JsonExtension.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::stonesComponents {

using foundation::Value;

MotionData::MotionData(const Value& data) {
  if (!data.isNone()) MotionData::parse(data);
}

MotionData::~MotionData() = default;

void MotionData::parse(const Value& data) {
  motionType = RecordReader::integer(data, "motionType");
  id = RecordReader::integer(data, "id");
  keyCount = RecordReader::integer(data, "keyCount");
  if (auto pivot = RecordReader::text(data, "portalPivot")) {
    portalPivot = Direction::getDirectionByName(*pivot);
  } else {
    // A repeated parse without a pivot clears the earlier one.
    portalPivot = nullptr;
  }
  neighbour = RecordReader::flag(data, "neighbour");
  RecordReader::positions(data, "road", road);
  // A missing or empty list leaves subType at its current value, 1 on a new record. The list [3,
  // 5] gives subType 3 and keeps both numbers in subTypes.
  if (const foundation::ValueArray* list = RecordReader::list(data, "subTypes"); list && !list->empty()) {
    for (const Value& item : *list) subTypes.push_back(RecordReader::toInteger(item, "subTypes"));
    // The pick among several is the motion mechanic's, from the level's seed.
    subType = subTypes.front();
  }
  // Assigned on each parse, so a change of motionType also unlocks. Start and moved cells stay
  // unlocked.
  locked = motionType == TYPE_FINISH || motionType == TYPE_PORTAL_IN || motionType == TYPE_PORTAL_OUT;
}

std::string MotionData::toJSON() const {
  // If the conversion yields no text, the result is an empty string rather than an error.
  return vantrel::misc::JsonExtension::toJson(getData()).value_or(std::string());
}

Value MotionData::getData() const {
  Value roadList = Value::array();
  // Each entry is dereferenced unchecked, so road must hold no null positions.
  for (const auto& position : road) roadList.push(Value::map({{"x", position->x}, {"y", position->y}}));
  Value types = Value::array();
  for (int type : subTypes) types.push(type);
  Value out = Value::map({{"motionType", motionType},
                          {"road", roadList},
                          {"id", id},
                          {"keyCount", keyCount},
                          {"neighbour", neighbour},
                          {"subTypes", types}});
  if (portalPivot != nullptr) out.set("portalPivot", std::string(portalPivot->name()));
  return out;
}

}  // namespace vantrel::game::stonesComponents
