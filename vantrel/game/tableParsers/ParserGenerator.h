#pragma once

namespace vantrel::game {
class FieldTable;
}
namespace vantrel::game::generators {
class GeneratorContainer;
}

namespace vantrel::game::tableParsers {

// The table's generator as the cell parsers ask it.
class ParserGenerator {
 public:
  // Null when the table has no generator, or one that cannot answer the
  // parsers' questions.
  static generators::GeneratorContainer* of(const FieldTable* table);
};

}  // namespace vantrel::game::tableParsers
