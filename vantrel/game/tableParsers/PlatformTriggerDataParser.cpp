/*
 * Turns the record stored under its key into a PlatformTriggerData object and attaches it to the
 * stone, whereas PlatformDataParser writes to the cell.
 */
#include "vantrel/game/tableParsers/PlatformTriggerDataParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void PlatformTriggerDataParser::parse(FieldTable* /*table*/, GameStone* stone, GameCell* /*cell*/,
                                      const std::string& key, const foundation::Value& value,
                                      const foundation::Value& /*cfg*/) {
  // The trigger belongs to the stone, so a call without one does nothing, even when a cell is
  // given.
  if (stone == nullptr) return;
  stone->platformTrigger = std::make_shared<stonesComponents::PlatformTriggerData>(RecordReader::record(value, key));
}

}  // namespace vantrel::game::tableParsers
