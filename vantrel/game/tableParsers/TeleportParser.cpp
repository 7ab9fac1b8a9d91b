/*
 * Stores a teleport id on the cell as its entrance or its exit, depending on which of the two keys
 * led here.
 */
#include "vantrel/game/tableParsers/TeleportParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void TeleportParser::parse(FieldTable* /*table*/, GameStone* /*stone*/, GameCell* cell, const std::string& key,
                           const foundation::Value& value, const foundation::Value& /*cfg*/) {
  if (cell == nullptr) return;
  const int id = RecordReader::toInteger(value, key);
  // Every key other than TELEPORT_IN counts as the exit, so registering this parser under a third
  // key would set the exit id.
  if (key == FieldTable::TELEPORT_IN) {
    cell->setTeleportIn(id);
  } else {
    cell->setTeleportOut(id);
  }
}

}  // namespace vantrel::game::tableParsers
