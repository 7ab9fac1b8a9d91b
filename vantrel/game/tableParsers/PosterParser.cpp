/*
 * Places a poster whose top left cell is the parsed one, after checking that the whole poster fits
 * on the table.
 */
#include "vantrel/game/tableParsers/PosterParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PosterType.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/data/Size.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void PosterParser::parse(FieldTable* table, GameStone* /*stone*/, GameCell* cell, const std::string& key,
                         const foundation::Value& value, const foundation::Value& /*cfg*/) {
  if (cell == nullptr || table == nullptr) return;
  const PosterType* type = PosterType::getPosterType(RecordReader::toText(value, key));
  // An unknown poster name is reported and the cell keeps the poster it had.
  if (type == nullptr) {
    RecordReader::invalid(key, value);
    return;
  }
  // The minus one makes the corner inclusive: a 3 by 2 poster at (2, 3) ends at (4, 4). The sum is
  // done in long long so that large sizes cannot overflow an int.
  const long long right = static_cast<long long>(cell->posX()) + type->size().width - 1;
  const long long bottom = static_cast<long long>(cell->posY()) + type->size().height - 1;
  // On a table 5 wide, a right edge of 4 fits and 5 does not; such a poster is dropped without a
  // report. Passing this test also makes the casts to int below lossless.
  if (right < 0 || bottom < 0 || right >= table->width() || bottom >= table->height()) return;
  GameCell* corner = table->getCell(static_cast<int>(right), static_cast<int>(bottom));
  if (corner == nullptr) return;
  cell->poster = std::make_shared<data::Poster>(cell, corner);
}

}  // namespace vantrel::game::tableParsers
