/*
 * Looks up a table's generator and narrows it to the GeneratorContainer that RuneParser and
 * StoneTypeParser ask for stones.
 */
#include "vantrel/game/tableParsers/ParserGenerator.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/generators/GeneratorContainer.h"

namespace vantrel::game::tableParsers {

generators::GeneratorContainer* ParserGenerator::of(const FieldTable* table) {
  if (table == nullptr) return nullptr;
  // A dynamic_cast of a null pointer gives null, so a missing generator needs no test of its own.
  return dynamic_cast<generators::GeneratorContainer*>(table->generator());
}

}  // namespace vantrel::game::tableParsers
