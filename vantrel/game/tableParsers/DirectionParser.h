#pragma once
#include <string>

#include "vantrel/game/tableParsers/ITableParser.h"

namespace vantrel::game::tableParsers {

// Level cell key parser. text: the fall direction; anything but "left", "right" and "top" falls down.
class DirectionParser : public ITableParser {
 public:
  void parse(FieldTable* table, GameStone* stone, GameCell* cell, const std::string& key,
             const foundation::Value& value, const foundation::Value& cfg) override;
};

}  // namespace vantrel::game::tableParsers
