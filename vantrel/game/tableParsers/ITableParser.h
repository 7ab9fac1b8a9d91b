#pragma once
#include <string>

#include "foundation/Value.h"

namespace vantrel::game {
class FieldTable;
class GameCell;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::tableParsers {

// Applies one level-cell key to a cell while the board is set up. Parsers
// are stateless: one instance serves every cell.
class ITableParser {
 public:
  virtual ~ITableParser() = default;
  // `stone` is the cell's stone at this moment (none allowed); `cfg` is the
  // cell's whole record, for keys that read other keys.
  virtual void parse(FieldTable* table, GameStone* stone, GameCell* cell, const std::string& key,
                     const foundation::Value& value, const foundation::Value& cfg) = 0;
};

}  // namespace vantrel::game::tableParsers
