/*
 * Reads a climb cell's type, visibility and area from level data; the constructor skips parsing
 * for an empty value.
 */
#include "vantrel/game/stonesComponents/ClimbData.h"

#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::stonesComponents {

ClimbData::ClimbData(const foundation::Value& data) {
  if (!data.isNone()) ClimbData::parse(data);
}

ClimbData::~ClimbData() = default;

void ClimbData::parse(const foundation::Value& data) {
  type = RecordReader::integer(data, "type");
  // Without the key, visible keeps its value, false on a new record, whereas type is always
  // overwritten.
  if (data.has("visible")) visible = RecordReader::flag(data, "visible");
  RecordReader::positions(data, "area", area);
}

}  // namespace vantrel::game::stonesComponents
