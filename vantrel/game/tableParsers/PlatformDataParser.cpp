/*
 * Turns the record stored under its key into a PlatformData object and hangs it on the cell.
 */
#include "vantrel/game/tableParsers/PlatformDataParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void PlatformDataParser::parse(FieldTable* /*table*/, GameStone* /*stone*/, GameCell* cell, const std::string& key,
                               const foundation::Value& value, const foundation::Value& /*cfg*/) {
  if (cell == nullptr) return;
  // A new object is built on every call. Parsing the key again replaces the cell's pointer and
  // leaves the earlier object to its other holders, if there are any.
  cell->platformData = std::make_shared<stonesComponents::PlatformData>(RecordReader::record(value, key));
}

}  // namespace vantrel::game::tableParsers
