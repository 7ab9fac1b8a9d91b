/*
 * Gives the stone a concrete rune type chosen by the table's generator, or the general RUNE_ANY
 * type when there is no usable generator.
 */
#include "vantrel/game/tableParsers/RuneParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/stonesComponents/RecordReader.h"
#include "vantrel/game/tableParsers/ParserGenerator.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void RuneParser::parse(FieldTable* table, GameStone* stone, GameCell* /*cell*/, const std::string& /*key*/,
                       const foundation::Value& /*value*/, const foundation::Value& /*cfg*/) {
  if (stone == nullptr) return;
  auto* generator = ParserGenerator::of(table);
  if (generator == nullptr) {
    stone->stoneType(StoneType::RUNE_ANY);
    return;
  }
  // Just the type is taken from the generated stone, which this method then lets go. When the
  // generator returns nothing, the stone keeps the type it had.
  const std::shared_ptr<GameStone> rune = generator->getRune(true, false);
  if (rune) stone->stoneType(rune->stoneType());
}

}  // namespace vantrel::game::tableParsers
