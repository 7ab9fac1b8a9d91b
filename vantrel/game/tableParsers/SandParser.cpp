/*
 * Stores the sand level on the stone and stops the cell's ink counter if the cell already has ink.
 * When the ink key is parsed after the sand, InkParser makes its own test through isSand().
 */
#include "vantrel/game/tableParsers/SandParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void SandParser::parse(FieldTable* /*table*/, GameStone* stone, GameCell* cell, const std::string& key,
                       const foundation::Value& value, const foundation::Value& /*cfg*/) {
  if (stone == nullptr || cell == nullptr) return;
  stone->sandLevel = RecordReader::toInteger(value, key);
  // A blocked stone does not feed the ink.
  if (cell->hasInk()) cell->inkCounter = 0;
}

}  // namespace vantrel::game::tableParsers
