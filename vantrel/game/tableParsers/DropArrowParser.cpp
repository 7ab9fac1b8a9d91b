/*
 * Sets a cell's drop arrow from a level text, attaching any special thumbnail stones that the
 * table's generator supplies for that cell's position.
 */
#include "vantrel/game/tableParsers/DropArrowParser.h"

#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/stonesComponents/DropData.h"
#include "vantrel/game/stonesComponents/RecordReader.h"
#include "vantrel/game/tableParsers/ParserGenerator.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void DropArrowParser::parse(FieldTable* table, GameStone* /*stone*/, GameCell* cell, const std::string& key,
                            const foundation::Value& value, const foundation::Value& /*cfg*/) {
  if (cell == nullptr) return;
  std::string text = RecordReader::toText(value, key);
  // The short form is replaced before the lookup, which works on type names.
  if (text == "1") text = CellDropArrowType::REGULAR->name();
  const CellDropArrowType* type = CellDropArrowType::getCellDropArrowType(text);
  std::shared_ptr<stonesComponents::DropData::StoneList> special;
  if (type != CellDropArrowType::NONE) {
    // Without a generator the list stays null, and the arrow is still set with its type alone.
    if (auto* generator = ParserGenerator::of(table)) {
      special = generator->getSpecialArrowThumbnailStones(cell->posX(), cell->posY());
    }
  }
  if (cell->dropData) {
    // Updating keeps the same object, so other holders of the cell's drop data see the new arrow
    // too.
    cell->dropData->update(type, std::move(special));
  } else {
    cell->dropData = std::make_shared<stonesComponents::DropData>(type, std::move(special));
  }
}

}  // namespace vantrel::game::tableParsers
