/*
 * Gives the cell's stone chest data built from a map or a JSON text of one.
 */
#include "vantrel/game/tableParsers/ChestDataParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void ChestDataParser::parse(FieldTable* /*table*/, GameStone* stone, GameCell* /*cell*/, const std::string& key,
                            const foundation::Value& value, const foundation::Value& /*cfg*/) {
  if (stone == nullptr) return;
  // A new object replaces any earlier one; even an unreadable record, passed on as none, leaves
  // the stone with chest data.
  stone->chestData = std::make_shared<stonesComponents::ChestData>(RecordReader::record(value, key));
}

}  // namespace vantrel::game::tableParsers
