/*
 * Gives the cell's stone its flower colours, from a map or a JSON text of one, along with an empty
 * record of removed petals.
 */
#include "vantrel/game/tableParsers/FlowerColorsDataParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/FlowerColorsData.h"
#include "vantrel/game/stonesComponents/RecordReader.h"
#include "vantrel/game/stonesComponents/RemovedColorIndexes.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void FlowerColorsDataParser::parse(FieldTable* /*table*/, GameStone* stone, GameCell* /*cell*/, const std::string& key,
                                   const foundation::Value& value, const foundation::Value& /*cfg*/) {
  if (stone == nullptr) return;
  stone->flowerColors = std::make_shared<stonesComponents::FlowerColorsData>(RecordReader::record(value, key));
  // Replaced together with the colours, since old indexes would mark petals of the new flower as
  // already removed.
  stone->removedColorIndexes = std::make_shared<stonesComponents::RemovedColorIndexes>();
}

}  // namespace vantrel::game::tableParsers
