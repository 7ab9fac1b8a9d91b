/*
 * Translates a level text into one of the shared direction objects and sets it on the cell.
 */
#include "vantrel/game/tableParsers/DirectionParser.h"

#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void DirectionParser::parse(FieldTable* /*table*/, GameStone* /*stone*/, GameCell* cell, const std::string& key,
                            const foundation::Value& value, const foundation::Value& /*cfg*/) {
  if (cell == nullptr) return;
  const std::string text = RecordReader::toText(value, key);
  // Down is the starting choice, so "bottom", an absent value and unknown text all end here. The
  // comparisons are exact: "Left" also falls down. Only lists, maps and objects are logged.
  const Direction* direction = Direction::BOTTOM;
  if (text == "left") {
    direction = Direction::LEFT;
  } else if (text == "right") {
    direction = Direction::RIGHT;
  } else if (text == "top") {
    direction = Direction::TOP;
  }
  cell->setDirection(direction);
}

}  // namespace vantrel::game::tableParsers
