/*
 * Reads a conveyor's settings, path and portals from level data. The constructor passes a given
 * map to parse, which overwrites the first three settings unconditionally and the optional ones
 * only when they hold a value. Path cells go through RecordReader, while portals are built one by
 * one by PortalPosition.
 */
#include "vantrel/game/stonesComponents/ConveyorData.h"

#include "vantrel/game/data/Position.h"
#include "vantrel/game/stonesComponents/PortalPosition.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::stonesComponents {

using foundation::Value;

namespace {

// A key whose value is none counts as absent, so the field keeps its default.
bool present(const Value& data, const char* key) { return !data[key].isNone(); }

}  // namespace

ConveyorData::ConveyorData(const Value& data) {
  if (!data.isNone()) ConveyorData::parse(data);
}

ConveyorData::~ConveyorData() = default;

void ConveyorData::parse(const Value& data) {
  id = RecordReader::integer(data, "id");
  typeActivation = RecordReader::integer(data, "typeActivation");
  // A map without "speed" gives 0, not the member's initial 1; a map without "period" does keep
  // its 1.
  speed = RecordReader::integer(data, "speed");
  if (present(data, "period")) period = RecordReader::integer(data, "period");
  if (present(data, "glowed")) glowed = RecordReader::flag(data, "glowed");
  if (present(data, "color")) color = RecordReader::integer(data, "color");
  if (present(data, "moveDrop")) moveDrop = RecordReader::flag(data, "moveDrop");
  if (present(data, "moveClimbSpawn")) moveClimbSpawn = RecordReader::flag(data, "moveClimbSpawn");
  if (present(data, "moveGhostSpawn")) moveGhostSpawn = RecordReader::flag(data, "moveGhostSpawn");
  if (present(data, "moveClinch")) moveClinch = RecordReader::flag(data, "moveClinch");
  RecordReader::positions(data, "path", path);
  if (const foundation::ValueArray* list = RecordReader::list(data, "portals")) {
    for (const Value& item : *list) {
      if (item.isMap()) {
        portals.push_back(PortalPosition::parse(item));
      } else {
        // A bad entry is reported and skipped, so the portals after it move up one index.
        RecordReader::invalid("portals", item);
      }
    }
  }
}

}  // namespace vantrel::game::stonesComponents
