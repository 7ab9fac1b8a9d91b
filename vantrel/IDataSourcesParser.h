#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"

namespace vantrel::dataSourcesObjs {
class BalanceDataSource;
class CamerasDataSource;
class FieldCellDataSource;
class GhostDataSource;
class HornDataSource;
class InkWellDataSource;
class LevelSizeDataSource;
class PreviewMechanicsDataSource;
class StarsDataSource;
class StartBoosterDataSource;
}  // namespace vantrel::dataSourcesObjs
namespace vantrel::game::requirements {
class LevelRequirement;
}
namespace vantrel::windows {
class ComixDialogData;
}

namespace vantrel {

// A level description reader. Each operation takes the parsed description
// (the XML tree or the JSON map) and returns one block; a parser keeps no
// state between operations. A description a parser cannot read makes the
// operation throw that format's reader error (XMLParseError, JsonFormatError).
class IDataSourcesParser {
 public:
  using CellList = std::vector<std::shared_ptr<dataSourcesObjs::FieldCellDataSource>>;
  using RequirementList = std::vector<std::shared_ptr<game::requirements::LevelRequirement>>;
  // Sorted by poster kind.
  using PostersLimit = std::map<std::string, std::int32_t, std::less<>>;

  // The most goals a level may list. Real levels list two to five; each goal
  // is judged after every move, so a long list costs every move.
  static constexpr std::size_t MAX_GOALS = 64;
  // Why a list of this many goals is refused, or empty.
  static std::string tooManyGoals(std::size_t count) {
    if (count <= MAX_GOALS) return {};
    return "the level lists " + std::to_string(count) + " goals; a level has at most " + std::to_string(MAX_GOALS);
  }

  virtual ~IDataSourcesParser() = default;

  virtual std::string parseMechanicsMode(const foundation::Value& data) = 0;
  virtual bool parseHelpParticlesData(const foundation::Value& data) = 0;
  virtual std::shared_ptr<dataSourcesObjs::PreviewMechanicsDataSource> parseMechanicsPreview(
      const foundation::Value& data) = 0;
  virtual bool parseSaveColorData(const foundation::Value& data) = 0;
  virtual std::int32_t parseBackgroundData(const foundation::Value& data) = 0;
  virtual std::shared_ptr<CellList> parseLevelData(const foundation::Value& data) = 0;
  virtual std::shared_ptr<dataSourcesObjs::LevelSizeDataSource> parseLevelSize(const foundation::Value& data) = 0;
  virtual std::shared_ptr<dataSourcesObjs::BalanceDataSource> parseBalanceData(const foundation::Value& data) = 0;
  virtual RequirementList parseRequirementsData(const foundation::Value& data) = 0;
  virtual std::shared_ptr<dataSourcesObjs::CamerasDataSource> parseCamerasData(const foundation::Value& data) = 0;
  virtual std::shared_ptr<dataSourcesObjs::StarsDataSource> parseStarsData(const foundation::Value& data) = 0;
  virtual std::shared_ptr<dataSourcesObjs::HornDataSource> parseHornData(const foundation::Value& data) = 0;
  virtual std::shared_ptr<dataSourcesObjs::InkWellDataSource> parseInkwellData(const foundation::Value& data) = 0;
  virtual PostersLimit parsePostersLimitData(const foundation::Value& data) = 0;
  // Never null: the no-comic entry when the level names none.
  virtual const windows::ComixDialogData* parseComixData(const foundation::Value& data) = 0;
  virtual bool parseRandomizeColorData(const foundation::Value& data) = 0;
  virtual bool parseEvilHandData(const foundation::Value& data) = 0;
  virtual std::int32_t parseLevelVersionData(const foundation::Value& data) = 0;
  virtual bool parseMotionPriority(const foundation::Value& data) = 0;
  virtual std::int32_t parseClimbPenaltyData(const foundation::Value& data) = 0;
  virtual bool parseClimbNeighbourOnlyData(const foundation::Value& data) = 0;
  virtual std::shared_ptr<dataSourcesObjs::GhostDataSource> parseGhostData(const foundation::Value& data) = 0;
  // Null when the level names no start boosters of its own.
  virtual std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> parseBoostersData(
      const foundation::Value& data) = 0;
  virtual bool parseHardLevelData(const foundation::Value& data) = 0;
};

}  // namespace vantrel
