/*
 * Declares the JSON reader behind the IDataSourcesParser interface. Each override takes a
 * foundation::Value and answers with one block of a level: a plain value, a list, or a shared
 * object. Below the overrides lies a second layer of virtual helpers for the parts of the balance,
 * from the whole balance down to a single stone, drop line or ease, so a subclass can replace the
 * reading of one part and keep the rest. The class declares no data members besides its key
 * constants, so a call leaves no result behind in it for a later call to depend on.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vantrel/IDataSourcesParser.h"

namespace vantrel::dataSourcesObjs {
// Forward declarations are enough because this header uses these types just inside shared_ptr.
// Code that creates one or reads its members has to include the type's own header.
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

// Reads level descriptions written in JSON. Blocks a level leaves out get
// fixed defaults; a description without its board, balance or goals, or with
// a value of the wrong kind where a block or a flag is expected, throws
// JsonFormatError.
class DataSourcesJsonParser : public IDataSourcesParser {
 public:
  // The keys are plain char pointers, so == between two of them compares addresses, not text.
  // Compare through std::string or std::string_view, or pass them to a lookup by name.
  static constexpr const char* SCHEMA = "schema";
  static constexpr const char* BALANCE = "balance";
  static constexpr const char* CAMERAS = "cameras";
  static constexpr const char* TUTORIALS = "tutorials";
  static constexpr const char* HORN = "horn";
  static constexpr const char* INKWELL_ = "inkwell";
  static constexpr const char* REQUIREMENTS = "requirements";
  static constexpr const char* POSTERS_LIMIT = "postersLimit";
  static constexpr const char* COMIX = "comix";
  static constexpr const char* STARS = "stars";
  static constexpr const char* SAVE_COLOR = "saveColor";
  static constexpr const char* RANDOMIZE_COLOR = "randomizeColor";
  static constexpr const char* CLIMB_PENALTY = "climbPenalty";
  static constexpr const char* CLIMB_NEIGHBOUR_ONLY = "climbNeighbourOnly";
  static constexpr const char* GHOST = "ghost";
  static constexpr const char* EVIL_HAND = "evilHand";
  static constexpr const char* MOTION_PRIORITY_FREE = "motionPriorityFree";
  static constexpr const char* HELP_PARTICLES = "helpParticles";
  static constexpr const char* IMG = "img";
  static constexpr const char* LEVEL_VERSION = "levelVersion";
  static constexpr const char* START_BOOSTERS = "startBoosters";
  static constexpr const char* HARD_LEVEL = "hardLevel";
  static constexpr const char* MECHANICS_MODE = "mechanicsMode";
  static constexpr const char* CAMERAS_MODE = "mode";
  // Same text as CAMERAS, so the two keys can be told apart just by the object they are looked up
  // in.
  static constexpr const char* CAMERAS_CAMERAS = "cameras";
  static constexpr const char* CAMERAS_LEVEL_PREVIEW = "levelPreview";
  static constexpr const char* CAMERAS_MANUAL_PREVIEW = "manualPreview";
  static constexpr const char* CAMERAS_POS_X = "posX";
  static constexpr const char* CAMERAS_POS_Y = "posY";
  static constexpr const char* CAMERAS_TRIGGER_MODE = "triggerMode";
  static constexpr const char* CAMERAS_GHOST_PERIOD = "ghostPeriod";
  static constexpr const char* CAMERAS_GHOST_ON_FIELD_COUNT = "ghostOnFieldCount";
  static constexpr const char* CAMERAS_DESTROY_BLOCKERS = "destroyBlockers";
  // Same text as REQUIREMENTS, and one letter longer than CAMERAS_REQUIREMENT; mixing up the last
  // two gives a valid but different key.
  static constexpr const char* CAMERAS_REQUIREMENTS = "requirements";
  static constexpr const char* CAMERAS_CHECK_FEASIBILITY = "checkFeasibility";
  static constexpr const char* CAMERAS_ACTIVE_REQUIREMENT = "activeRequirement";
  static constexpr const char* CAMERAS_REQUIREMENT = "requirement";
  static constexpr const char* DROP_STONES = "dropStones";
  static constexpr const char* RUNES = "runes";
  static constexpr const char* STONES = "stones";
  static constexpr const char* STONES_ON_CAMERAS = "stonesOnCameras";
  static constexpr const char* EASES = "eases";
  static constexpr const char* ALLOW_SIMPLIFICATION = "allowSimplification";
  static constexpr const char* SPECIAL_ARROWS = "specialArrows";
  static constexpr const char* EASE_UNIQUE = "easeUnique";

  using PositionList = std::vector<std::shared_ptr<game::data::Position>>;

  // From here to parseHardLevelData the methods are marked override, so the compiler rejects a
  // signature that drifts from the interface. Change both together.
  std::string parseMechanicsMode(const foundation::Value& data) override;
  bool parseHelpParticlesData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::PreviewMechanicsDataSource> parseMechanicsPreview(
      const foundation::Value& data) override;
  bool parseSaveColorData(const foundation::Value& data) override;
  std::int32_t parseBackgroundData(const foundation::Value& data) override;
  std::shared_ptr<CellList> parseLevelData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::LevelSizeDataSource> parseLevelSize(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::BalanceDataSource> parseBalanceData(const foundation::Value& data) override;
  // Returned by value, so the caller gets a list of its own and an empty list, not null, stands
  // for no goals.
  RequirementList parseRequirementsData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::CamerasDataSource> parseCamerasData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::StarsDataSource> parseStarsData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::HornDataSource> parseHornData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::InkWellDataSource> parseInkwellData(const foundation::Value& data) override;
  PostersLimit parsePostersLimitData(const foundation::Value& data) override;
  // A raw pointer where neighbouring blocks return shared_ptr: the signature hands over no
  // ownership. The XML parser answers with the shared NONE entry or a lookup by key, so a caller
  // must not delete the result.
  const windows::ComixDialogData* parseComixData(const foundation::Value& data) override;
  bool parseRandomizeColorData(const foundation::Value& data) override;
  bool parseEvilHandData(const foundation::Value& data) override;
  std::int32_t parseLevelVersionData(const foundation::Value& data) override;
  bool parseMotionPriority(const foundation::Value& data) override;
  std::int32_t parseClimbPenaltyData(const foundation::Value& data) override;
  bool parseClimbNeighbourOnlyData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::GhostDataSource> parseGhostData(const foundation::Value& data) override;
  std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> parseBoostersData(const foundation::Value& data) override;
  bool parseHardLevelData(const foundation::Value& data) override;

  // The helpers from here on are virtual but not marked override; they are extra points for a
  // subclass to hook into.
  virtual std::shared_ptr<dataSourcesObjs::BalanceDataSource> parseBalanceObj(const foundation::Value& obj);
  // Null when the balance has no list of camera groups.
  virtual std::shared_ptr<std::vector<std::shared_ptr<dataSourcesObjs::BalanceStonesOnCameraDataSource>>>
  parseStonesOnCamerasBalanceData(const foundation::Value& obj);
  virtual std::shared_ptr<dataSourcesObjs::BalanceStonesDataSource> parseStonesBalanceData(
      const foundation::Value& obj);
  virtual std::shared_ptr<dataSourcesObjs::BalanceRunesDataSource> parseRunesBalanceData(
      const foundation::Value& obj);
  virtual std::shared_ptr<dataSourcesObjs::BalanceDropStonesDataSource> parseDropStonesBalanceData(
      const foundation::Value& obj);
  // The list comes back by value and cannot be null, unlike the camera groups above; having no
  // eases shows as an empty vector.
  virtual std::vector<std::shared_ptr<domain::EaseData>> parseEasesBalanceData(const foundation::Value& obj);
  // The key travels beside the object, so the object need not name its own kind. The XML parser
  // passes the same key on as the first argument of EaseData.
  virtual std::shared_ptr<domain::EaseData> parseEase(const std::string& key, const foundation::Value& ease);
  // Takes no old-format flag, unlike the XML parser's method of this name, which uses one to shift
  // 1-based positions.
  virtual std::shared_ptr<dataSourcesObjs::DropStonesDataSource> getParsedDropStones(const foundation::Value& obj);
  // No kind name is passed in, whereas the XML parser hands over the element's name, so here the
  // kind can come just from the item itself.
  virtual std::shared_ptr<dataSourcesObjs::ParsedStoneDataSource> getParsedStoneObject(
      const foundation::Value& sourceItem);
  // "column:row;column:row", one position per piece; missing numbers are 0.
  virtual std::shared_ptr<PositionList> parseCameraManualPreview(std::string_view text);

  // Static, like the helper after it: calls are bound at compile time and need no parser object,
  // so a subclass cannot change how goals are read by declaring its own version.
  static RequirementList parseRequirementsArr(const foundation::Value& arr);
  // The goal's keys unchanged, except "area", which becomes an Area.
  static std::shared_ptr<game::requirements::LevelRequirement> parseRequirement(const foundation::Value& obj);
};

}  // namespace vantrel
