#pragma once
#include <string>

#include "vantrel/game/tableParsers/ITableParser.h"

namespace vantrel::game::tableParsers {

// Level cell key parser. The stone kind named by the key: colours keep or leave their colour as the level says, other
// kinds take the value as their level.
class StoneTypeParser : public ITableParser {
 public:
  void parse(FieldTable* table, GameStone* stone, GameCell* cell, const std::string& key,
             const foundation::Value& value, const foundation::Value& cfg) override;
};

}  // namespace vantrel::game::tableParsers
