/*
 * Stores the cell's ink level and, when a stone is present, works out from the stone's state
 * whether the cell starts with an ink counter of 1 or 0.
 */
#include "vantrel/game/tableParsers/InkParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void InkParser::parse(FieldTable* /*table*/, GameStone* stone, GameCell* cell, const std::string& key,
                      const foundation::Value& value, const foundation::Value& /*cfg*/) {
  if (cell == nullptr) return;
  cell->inkLevel = RecordReader::toInteger(value, key);
  // The level is kept even without a stone; the counter then stays as it was.
  if (stone == nullptr) return;
  // A net alone stops the feeding, but a netted stone that is also an ink element still feeds. The
  // stone is judged as it stands now, so what was parsed onto it earlier counts.
  const bool feeds = !stone->isSand() && !stone->isAmber() && (!stone->isNet() || stone->isInkElement()) &&
                     stone->stoneType() != StoneType::PLATE;
  cell->inkCounter = feeds ? 1 : 0;
}

}  // namespace vantrel::game::tableParsers
