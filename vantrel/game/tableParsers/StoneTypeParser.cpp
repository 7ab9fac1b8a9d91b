/*
 * Sets the stone's type from the key. Special kinds take the type and a level, while colours and
 * RANDOM depend on the table's saveColor() and on other keys of the same cell.
 */
#include "vantrel/game/tableParsers/StoneTypeParser.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/stonesComponents/RecordReader.h"
#include "vantrel/game/tableParsers/ParserGenerator.h"

namespace vantrel::game::tableParsers {

using stonesComponents::RecordReader;

void StoneTypeParser::parse(FieldTable* table, GameStone* stone, GameCell* /*cell*/, const std::string& key,
                            const foundation::Value& value, const foundation::Value& cfg) {
  if (stone == nullptr) return;
  const StoneType* kind = StoneType::getStoneType(key);
  // EMPTY leaves early so that its value is not read as a level.
  if (key == StoneType::EMPTY->name()) {
    stone->stoneType(StoneType::EMPTY);
    return;
  }
  if (!StoneType::isRegular(kind) && kind != StoneType::RANDOM) {
    stone->stoneType(kind);
    stone->setLevel(RecordReader::toInteger(value, key));
    return;
  }
  // A cell marked as having no stone keeps its stone untouched here, whatever colour the key
  // names.
  if (cfg.has(FieldTable::WITHOUT_STONE)) return;
  // The colour survives only if the table saves colours. Otherwise even a key for RED ends as
  // RANDOM, and the pattern is not looked at.
  if (table == nullptr || !table->saveColor()) {
    stone->stoneType(StoneType::RANDOM);
    return;
  }
  auto* generator = ParserGenerator::of(table);
  if (cfg.has(FieldTable::PATTERN) && generator != nullptr) {
    const StoneType* bound = generator->getPatternStoneType(RecordReader::integer(cfg, FieldTable::PATTERN));
    // The pattern's type wins over the key: with a RED key and a pattern bound to BLUE the stone
    // becomes BLUE. An unbound pattern leaves it RED.
    if (bound != nullptr) kind = bound;
  }
  stone->stoneType(kind);
}

}  // namespace vantrel::game::tableParsers
