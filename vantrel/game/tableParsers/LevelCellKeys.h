#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantrel::game::tableParsers {

class ITableParser;

// The vocabulary of level files: every level cell key with its parser.
// The key constants themselves live on FieldTable.
class LevelCellKeys {
 public:
  using ParserMap = std::map<std::string, std::shared_ptr<ITableParser>, std::less<>>;

  // Puts all 86 keys into the map, replacing what they held. Runs once at
  // start-up for FieldTable::configParsers.
  static void registerParsers(ParserMap& parsers);
  // Known texts that are deliberately not keys, so that configureCell logs them.
  static const std::vector<std::string>& withoutParser();
};

}  // namespace vantrel::game::tableParsers
