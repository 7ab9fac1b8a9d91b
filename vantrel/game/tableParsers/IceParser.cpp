/*
 * Stores the number given for its key as the cell's ice level, and touches neither the stone nor
 * the table.
 */
#include "vantrel/game/tableParsers/IceParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void IceParser::parse(FieldTable* /*table*/, GameStone* /*stone*/, GameCell* cell, const std::string& key,
                      const foundation::Value& value, const foundation::Value& /*cfg*/) {
  // Without a cell there is nowhere to keep the level, so the value is not even read.
  if (cell == nullptr) return;
  cell->iceLevel = RecordReader::toInteger(value, key);
}

}  // namespace vantrel::game::tableParsers
