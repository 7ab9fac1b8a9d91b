/*
 * Sets the ink element level on the stone and, from that level, decides whether the cell's ink
 * counter starts at 1 or 0.
 */
#include "vantrel/game/tableParsers/InkElementParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void InkElementParser::parse(FieldTable* /*table*/, GameStone* stone, GameCell* cell, const std::string& key,
                             const foundation::Value& value, const foundation::Value& /*cfg*/) {
  if (stone == nullptr || cell == nullptr) return;
  stone->inkElementLevel = RecordReader::toInteger(value, key);
  // Level 1 gives a counter of 1, level 2 or more gives 0. The counter is overwritten, so a value
  // set earlier by InkParser is lost.
  cell->inkCounter = stone->inkElementLevel < 2 ? 1 : 0;
}

}  // namespace vantrel::game::tableParsers
