#pragma once
#include <string>

#include "vantrel/game/tableParsers/ITableParser.h"

namespace vantrel::game::tableParsers {

// Level cell key parser. value ignored: a rune the generator picks, or the any-rune kind without one.
class RuneParser : public ITableParser {
 public:
  void parse(FieldTable* table, GameStone* stone, GameCell* cell, const std::string& key,
             const foundation::Value& value, const foundation::Value& cfg) override;
};

}  // namespace vantrel::game::tableParsers
