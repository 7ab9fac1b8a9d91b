#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/IDataSourcesParser.h"

namespace vantrel::dataSourcesObjs {
class BalanceDropStonesDataSource;
class BalanceRunesDataSource;
class BalanceStonesDataSource;
class BalanceStonesOnCameraDataSource;
class DropStonesDataSource;
class ParsedStoneDataSource;
}  // namespace vantrel::dataSourcesObjs
namespace vantrel::domain {
class EaseData;
}
namespace vantrel::game::data {
class Position;
}

namespace vantrel {

// Reads a level description written in XML, from the tree that
// XMLManager::XMLStringToObject makes of it (root element dropped). Every
// operation takes the top node and keeps nothing. A description it cannot
// read (a required element missing, a flag that is neither true nor false, a
// number that is none, an attribute where an element belongs or the reverse)
// makes the operation throw misc::XMLParseError.
class DataSourcesXMLParser : public foundation::Object, public IDataSourcesParser {
 public:
  static constexpr const char* DROP_STONES = "dropStones";
  static constexpr const char* RUNES = "runes";
  static constexpr const char* STONES = "stones";
  static constexpr const char* STONES_ON_CAMERAS = "stonesOnCameras";
  static constexpr const char* EASES = "eases";
  static constexpr const char* ALLOW_SIMPLIFICATION = "allowSimplification";
  static constexpr const char* SPECIAL_ARROWS = "specialArrows";

  // Camera ids place cameras in a list; a larger id would make a level file
  // ask for any amount of memory, so it fails the parse.
  static constexpr int MAX_CAMERA_ID = 1023;

  using PositionList = std::vector<std::shared_ptr<game::data::Position>>;
  using StonesOnCameras = std::vector<std::shared_ptr<dataSourcesObjs::BalanceStonesOnCameraDataSource>>;
  using EaseList = std::vector<std::shared_ptr<domain::EaseData>>;

  DataSourcesXMLParser();
  ~DataSourcesXMLParser() override;

  // One goal per "requirement" element of the node, in document order.
  static RequirementList parseRequirements(const foundation::Value& requirementsData);
  static std::shared_ptr<game::requirements::LevelRequirement> parseRequirement(
      const foundation::Value& requirement);

  std::string parseMechanicsMode(const foundation::Value& data) override;
  bool parseHelpParticlesData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::PreviewMechanicsDataSource> parseMechanicsPreview(
      const foundation::Value& data) override;
  bool parseSaveColorData(const foundation::Value& data) override;
  std::int32_t parseBackgroundData(const foundation::Value& data) override;
  std::shared_ptr<CellList> parseLevelData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::LevelSizeDataSource> parseLevelSize(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::BalanceDataSource> parseBalanceData(const foundation::Value& data) override;
  // Null when the balance has no per-camera groups.
  virtual std::shared_ptr<StonesOnCameras> parseStonesOnCamerasBalanceData(const foundation::Value& balance);
  virtual std::shared_ptr<dataSourcesObjs::BalanceStonesDataSource> parseStonesBalanceData(
      const foundation::Value& balance);
  virtual std::shared_ptr<dataSourcesObjs::BalanceRunesDataSource> parseRunesBalanceData(
      const foundation::Value& balance);
  virtual std::shared_ptr<dataSourcesObjs::BalanceDropStonesDataSource> parseDropStonesBalanceData(
      const foundation::Value& balance, bool oldFormat);
  virtual EaseList parseEasesBalanceData(const foundation::Value& balance);
  virtual std::shared_ptr<domain::EaseData> parseEase(const std::string& key, const foundation::Value& ease);
  virtual std::shared_ptr<dataSourcesObjs::DropStonesDataSource> getParsedDropStones(const foundation::Value& data,
                                                                                    bool oldFormat);
  virtual std::shared_ptr<dataSourcesObjs::ParsedStoneDataSource> getParsedStoneObject(
      const std::string& param, const foundation::Value& sourceItem);
  virtual std::shared_ptr<dataSourcesObjs::ParsedStoneDataSource> getParsedRuneObject(
      const std::string& name, const foundation::Value& sourceItems);
  RequirementList parseRequirementsData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::CamerasDataSource> parseCamerasData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::StarsDataSource> parseStarsData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::HornDataSource> parseHornData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::InkWellDataSource> parseInkwellData(const foundation::Value& data) override;
  PostersLimit parsePostersLimitData(const foundation::Value& data) override;
  const windows::ComixDialogData* parseComixData(const foundation::Value& data) override;
  bool parseRandomizeColorData(const foundation::Value& data) override;
  bool parseEvilHandData(const foundation::Value& data) override;
  std::int32_t parseLevelVersionData(const foundation::Value& data) override;
  bool parseMotionPriority(const foundation::Value& data) override;
  std::int32_t parseClimbPenaltyData(const foundation::Value& data) override;
  bool parseClimbNeighbourOnlyData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::GhostDataSource> parseGhostData(const foundation::Value& data) override;
  // "column:row" pieces joined by ";"; a missing number reads 0.
  virtual std::shared_ptr<PositionList> parseCameraManualPreview(std::string_view encodedString);
  std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> parseBoostersData(const foundation::Value& data) override;
  bool parseHardLevelData(const foundation::Value& data) override;
};

}  // namespace vantrel
