/*
 * Turns the record stored under its key into a SwapblockDataContainer and hangs it on the cell;
 * the stone plays no part.
 */
#include "vantrel/game/tableParsers/SwapblockDataContainerParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/RecordReader.h"
#include "vantrel/game/stonesComponents/SwapblockDataContainer.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void SwapblockDataContainerParser::parse(FieldTable* /*table*/, GameStone* /*stone*/, GameCell* cell,
                                         const std::string& key, const foundation::Value& value,
                                         const foundation::Value& /*cfg*/) {
  if (cell == nullptr) return;
  // The container is replaced as a whole, so blocks from an earlier parse of the key are not
  // merged with the new ones.
  cell->swapblocks = std::make_shared<stonesComponents::SwapblockDataContainer>(RecordReader::record(value, key));
}

}  // namespace vantrel::game::tableParsers
