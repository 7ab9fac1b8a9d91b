/*
 * Marks a cell as null and gives it an EMPTY stone. The key's presence is enough; its value is not
 * read.
 */
#include "vantrel/game/tableParsers/UnusedParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void UnusedParser::parse(FieldTable* /*table*/, GameStone* /*stone*/, GameCell* cell, const std::string& /*key*/,
                         const foundation::Value& /*value*/, const foundation::Value& /*cfg*/) {
  if (cell == nullptr) return;
  // The new stone takes the cell's own coordinates, so stone and cell agree on the position.
  cell->putStone(std::make_shared<GameStone>(StoneType::EMPTY, cell->posX(), cell->posY()));
  cell->isNull = true;
}

}  // namespace vantrel::game::tableParsers
