#include "vantrel/DataSources.h"

#include <algorithm>
#include <cctype>

#include "foundation/Cc.h"
#include "foundation/misc/JsonCodec.h"
#include "foundation/misc/JsonFormatError.h"
#include "foundation/misc/XMLManager.h"
#include "vantrel/DataSourcesJsonParser.h"
#include "vantrel/DataSourcesXMLParser.h"
#include "vantrel/IDataSourcesParser.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/dataSourcesObjs/ParsedStoneDataSource.h"
#include "vantrel/dataSourcesObjs/CamerasDataSource.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/dataSourcesObjs/GhostDataSource.h"
#include "vantrel/dataSourcesObjs/HornDataSource.h"
#include "vantrel/dataSourcesObjs/InkWellDataSource.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicsDataSource.h"
#include "vantrel/dataSourcesObjs/StarsDataSource.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/stonesComponents/RecordReader.h"

namespace vantrel {

DataSources::DataSources() : _levelData(std::make_shared<CellList>()) {}

DataSources::~DataSources() = default;

void DataSources::parseData(std::string_view data) {
  // Only a bracket in the very first place means XML: " <" is read as JSON.
  if (!data.empty() && data.front() == '<') {
    const foundation::Value tree = misc::XMLManager::XMLStringToObject(data, false, false);
    DataSourcesXMLParser parser;
    parseWith(parser, tree);
  } else {
    const foundation::Value decoded = misc::JsonCodec::jsonDecode(data);
    // Read as the reader's null map when the text is no object (the blocks
    // before the board are still stored), but reported with the reason.
    const foundation::Value map = decoded.isMap() ? decoded : foundation::Value();
    const std::string problem = decoded.isMap() ? std::string() : jsonProblem(data, decoded);
    DataSourcesJsonParser parser;
    try {
      parseWith(parser, map);
    } catch (const misc::JsonFormatError&) {
      if (problem.empty()) throw;
      throw misc::JsonFormatError("Level description: " + problem);
    }
  }
}

std::string DataSources::jsonProblem(std::string_view data, const foundation::Value& decoded) {
  using misc::JsonCodec;
  const std::size_t first = data.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "the JSON text is empty";
  if (!decoded.isNone() || data.substr(first, 4) == "null") return "the JSON text is not an object";
  // The reader stops before the blanks ahead of what it could not read.
  int at = std::max(JsonCodec::lastErrorIndex, JsonCodec::lastStopIndex);
  while (at >= 0 && at < static_cast<int>(data.size()) && std::isspace(static_cast<unsigned char>(data[at]))) ++at;
  std::string where = "at byte " + std::to_string(at);
  if (at >= static_cast<int>(data.size()))
    where += " (the text ends there)";
  else
    where += ": \"" + std::string(data.substr(static_cast<std::size_t>(at), 20)) + "\"";
  if (JsonCodec::lastTooDeep)
    return "the JSON text nests deeper than " + std::to_string(JsonCodec::MAX_DEPTH) + " levels, " + where;
  return "broken JSON " + where;
}

std::string DataSources::unplayableReason(std::int32_t level, std::vector<std::string>* notes) const {
  using dataSourcesObjs::LevelSizeDataSource;
  if (!_levelSize) return "the level has no board";
  const int width = _levelSize->width;
  const int height = _levelSize->height;
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  if (width < 1 || height < 1) return "the board is " + size + "; it needs at least one column and one row";
  // Above the bound the parsers refuse the level, so the marks stay small.
  if (auto problem = LevelSizeDataSource::oversized(width, height)) return *problem;
  std::vector<bool> listed(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
  bool playable = false;
  auto note = [notes](const std::string& text) {
    Cc::warnch("Level", text);
    if (notes) notes->push_back(text);
  };
  const std::string prefix = "Level " + std::to_string(level) + ": the cell at ";
  for (const auto& cell : *_levelData) {
    if (!cell) continue;
    const std::string place = std::to_string(cell->posX) + "," + std::to_string(cell->posY);
    if (cell->posX < 0 || cell->posY < 0 || cell->posX >= width || cell->posY >= height) {
      note(prefix + place + " lies outside the " + size + " board; it is ignored");
      continue;
    }
    const std::size_t at = static_cast<std::size_t>(cell->posY) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(cell->posX);
    if (listed[at]) note(prefix + place + " is listed twice; the later keys are applied over the earlier");
    listed[at] = true;
    const foundation::Value& cfg = cell->cfg;
    const bool hole = cfg.has(game::FieldTable::UNUSED) ||
                      (cfg.has(game::FieldTable::IS_NULL_CELL) &&
                       game::stonesComponents::RecordReader::toInteger(cfg[game::FieldTable::IS_NULL_CELL],
                                                                      game::FieldTable::IS_NULL_CELL) == 1);
    playable = playable || !hole;
  }
  if (!playable) return "no cell of the " + size + " board can be played (every cell is a hole or missing)";
  bool colour = false;
  if (_balanceData && _balanceData->stones)
    for (const auto& entry : _balanceData->stones->children)
      colour = colour || (entry && entry->type && entry->type->regular);
  if (!colour) return "the balance names no colour to generate stones from";
  return {};
}

void DataSources::parseWith(IDataSourcesParser& parser, const foundation::Value& data) {
  // Each block is stored as soon as it is read, so a failure keeps the ones before it.
  _mechanicsMode = parser.parseMechanicsMode(data);
  _levelData = parser.parseLevelData(data);
  _cameras = parser.parseCamerasData(data);
  _levelSize = parser.parseLevelSize(data);
  _balanceData = parser.parseBalanceData(data);
  _requirementsData = parser.parseRequirementsData(data);
  _starsData = parser.parseStarsData(data);
  _backgroundId = parser.parseBackgroundData(data);
  _saveColor = parser.parseSaveColorData(data);
  _mechanicsPreview = parser.parseMechanicsPreview(data);
  _hornData = parser.parseHornData(data);
  _helpParticles = parser.parseHelpParticlesData(data);
  _comix = parser.parseComixData(data);
  _randomizeColor = parser.parseRandomizeColorData(data);
  _isEvilHandEnabled = parser.parseEvilHandData(data);
  _inkwellData = parser.parseInkwellData(data);
  _postersLimit = parser.parsePostersLimitData(data);
  _climbPenalty = parser.parseClimbPenaltyData(data);
  _climbNeighbourOnly = parser.parseClimbNeighbourOnlyData(data);
  _ghostData = parser.parseGhostData(data);
  _motionPriorityFree = parser.parseMotionPriority(data);
  _levelVersion = parser.parseLevelVersionData(data);
  _boosters = parser.parseBoostersData(data);
  _hardLevel = parser.parseHardLevelData(data);
}

bool DataSources::hasRequirement(std::string_view type) const {
  for (const auto& requirement : _requirementsData)
    if (requirement && requirement->getType() == type) return true;
  return false;
}

}  // namespace vantrel
