#pragma once
#include <string>

#include "vantrel/game/tableParsers/ITableParser.h"

namespace vantrel::game::tableParsers {

// Level cell key parser. text: the cell's colour; a text that names none clears it.
class CellColorParser : public ITableParser {
 public:
  void parse(FieldTable* table, GameStone* stone, GameCell* cell, const std::string& key,
             const foundation::Value& value, const foundation::Value& cfg) override;
};

}  // namespace vantrel::game::tableParsers
