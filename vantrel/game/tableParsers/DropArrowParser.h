#pragma once
#include <string>

#include "vantrel/game/tableParsers/ITableParser.h"

namespace vantrel::game::tableParsers {

// Level cell key parser. text ("1" stands for "regular"): the cell's drop arrow; a second one updates it in place.
class DropArrowParser : public ITableParser {
 public:
  void parse(FieldTable* table, GameStone* stone, GameCell* cell, const std::string& key,
             const foundation::Value& value, const foundation::Value& cfg) override;
};

}  // namespace vantrel::game::tableParsers
