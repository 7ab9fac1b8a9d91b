#include "vantrel/DataSources.h"

#include "foundation/misc/JsonExtension.h"
#include "foundation/misc/XMLManager.h"
#include "vantrel/DataSourcesJsonParser.h"
#include "vantrel/DataSourcesXMLParser.h"
#include "vantrel/IDataSourcesParser.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/CamerasDataSource.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/dataSourcesObjs/GhostDataSource.h"
#include "vantrel/dataSourcesObjs/HornDataSource.h"
#include "vantrel/dataSourcesObjs/InkWellDataSource.h"
#include "vantrel/dataSourcesObjs/LevelSizeDataSource.h"
#include "vantrel/dataSourcesObjs/PreviewMechanicsDataSource.h"
#include "vantrel/dataSourcesObjs/StarsDataSource.h"
#include "vantrel/dataSourcesObjs/StartBoosterDataSource.h"
#include "vantrel/game/requirements/LevelRequirement.h"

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
    const foundation::Value map = misc::JsonExtension::jsonToDictionary(data);
    DataSourcesJsonParser parser;
    parseWith(parser, map);
  }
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
