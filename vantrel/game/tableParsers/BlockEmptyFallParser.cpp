/*
 * Stores a level key's flag on the cell, leaving the stone untouched.
 */
#include "vantrel/game/tableParsers/BlockEmptyFallParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void BlockEmptyFallParser::parse(FieldTable* /*table*/, GameStone* /*stone*/, GameCell* cell, const std::string& key,
                                 const foundation::Value& value, const foundation::Value& /*cfg*/) {
  if (cell == nullptr) return;
  // An absent value is stored as false, so the key overwrites whatever the cell held; a value that
  // is no flag is logged under key.
  cell->blockEmptyFall = RecordReader::toFlag(value, key);
}

}  // namespace vantrel::game::tableParsers
