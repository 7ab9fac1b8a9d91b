#pragma once
// The set-up the moving board parts share (conveyors, platforms): each cell
// the selector picks carries one part's level record; a record that cannot be
// laid on this board is logged and dropped from its cell, whole (a half-laid
// part would lose or duplicate stones), and the others are built in the
// order the cells are selected.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Cc.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/selector/SelectType.h"

namespace vantrel::game::core::controllers {

// A board position as the set-up's messages write it: "[x,y]".
inline std::string positionText(int x, int y) { return data::Position::text(x, y); }

// `invalidReason(cell, record)` is empty for a record that can be laid;
// `build(cell, record)` lays it. `what` names the part in the log line.
template <class Record, class InvalidReason, class Build>
void setUpCellRecords(FieldTable& table, selector::cells::ICellSelector& condition,
                      std::shared_ptr<Record> GameCell::*record, std::string_view channel, std::string_view what,
                      InvalidReason invalidReason, Build build) {
  std::vector<GameCell*> cells;
  table.selectCells(&condition, selector::SelectType::ALL_FIELD, nullptr, cells);
  for (GameCell* cell : cells) {
    std::shared_ptr<Record>& data = cell->*record;
    const std::string reason = invalidReason(*cell, *data);
    if (!reason.empty()) {
      Cc::logch(channel, "[ERROR] level " + std::to_string(FieldBuilder::_levelForAnalytics) + ": " +
                             std::string(what) + " " + std::to_string(data->id) + " at " +
                             positionText(cell->posX(), cell->posY()) + " is left out: " + reason);
      data = nullptr;
      continue;
    }
    build(cell, data);
  }
}

}  // namespace vantrel::game::core::controllers
