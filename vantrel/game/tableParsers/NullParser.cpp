#include "vantrel/game/tableParsers/NullParser.h"

namespace vantrel::game::tableParsers {

void NullParser::parse(FieldTable* /*table*/, GameStone* /*stone*/, GameCell* /*cell*/, const std::string& /*key*/,
                       const foundation::Value& /*value*/, const foundation::Value& /*cfg*/) {}

}  // namespace vantrel::game::tableParsers
