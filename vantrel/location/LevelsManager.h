#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/loader/resourceDecoders/ResourceDecoderBase.h"

namespace vantrel {
class DataSources;
}
namespace vantrel::configurations {
class IGameConstants;
}
namespace vantrel::dataSourcesObjs {
class StartBoosterDataSource;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}

namespace vantrel::location {

class ILocationLevesDescription;

// Knows how levels are stored: one zip bundle per map location, one file per
// level and test group, each a check value followed by the level's
// description. Keeps the last level read, answers questions about a level
// without building it, and registers downloaded bundles.
class LevelsManager : public loader::resourceDecoders::ResourceDecoderBase {
  INJECT_DECLARE();

 public:
  static constexpr const char* REQUIREMENTS_START_TAG = "<requirements id=\"req\">";
  static constexpr const char* REQUIREMENTS_END_TAG = "</requirements>";
  static constexpr const char* START_BOOSTERS_START_TAG = "<startBoosters>";
  static constexpr const char* START_BOOSTERS_END_TAG = "</startBoosters>";
  static constexpr const char* DESCRIPTION_FILE_NAME = "location_details.json";
  static constexpr const char* HASH_MISMATCH = "Level hash mistmatch!";
  // Length of the check value in front of every level body.
  static constexpr std::size_t CHECK_VALUE_LENGTH = 32;
  // The largest level file (check value and body) that is read. The demo's
  // are at most 10 KB and a full board of the largest size needs some
  // hundreds; a parsed level takes about fifty times its text.
  static constexpr std::uint64_t MAX_LEVEL_BYTES = 1u << 20;
  // The most levels one bundle may hold (a location holds some dozens).
  static constexpr std::size_t MAX_BUNDLE_LEVELS = 1000;
  // Why a level file of this size is refused, or empty; `file` names it.
  static std::string oversizedLevel(const std::string& file, std::uint64_t size);
  // The salt the level files are written with unless the setting says otherwise.
  static constexpr std::string_view DEFAULT_LEVEL_SALT = "q7Vm#2Lx!9Tr$Kp4&Zw8@Hn3*Bd6%F";

  using RequirementList = std::vector<std::shared_ptr<game::requirements::LevelRequirement>>;

  LevelsManager();
  ~LevelsManager() override;

  // Registers the loaded bundle under libId.
  void decode(const foundation::Value& item, const std::string& libId) override;

  virtual bool hasLevelsForLocation(const std::string& libId);
  virtual std::string getLibForLocation(std::int32_t locationId);
  virtual std::string selectLibForLevel(std::int32_t level);
  virtual std::shared_ptr<ILocationLevesDescription> getDescriptorForLevel(std::int32_t level);
  // The entry of the player's test group, else the group-0 entry.
  virtual std::string getLevelFilenName(std::int32_t level);
  // The level's body. With chechHash the check value is verified first and
  // a mismatch throws HASH_MISMATCH, leaving the cache as it was. Throws
  // IllegalOperationError when the level's bundle is not registered.
  virtual std::string getLevelData(std::int32_t level, bool chechHash);
  // Parsed once per level read; throws what the level parsers throw.
  virtual std::shared_ptr<DataSources> getLevelDataSources(std::int32_t level);
  virtual RequirementList getLevelRequirements(std::int32_t level);
  // The level's own start boosters, else the game's defaults.
  virtual std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> getLevelStartBoosters(std::int32_t level);
  virtual bool getIsHardLevel(std::int32_t level);
  virtual bool isBossLevel(std::int32_t level);
  virtual bool isBossAILevel(std::int32_t level);
  virtual bool isBonusLevel(std::int32_t level);
  // The only question answered for a bundle that is not registered (false).
  virtual bool hasLevel(std::int32_t level);
  virtual void removeLibForLocation(std::int32_t locId);

  // The level salt setting. It is never logged.
  const std::string& levelSalt() const { return _levelSalt; }
  void levelSalt(std::string value) { _levelSalt = std::move(value); }

  static std::string levelEntryName(std::int32_t level, std::int32_t testGroup);

  std::shared_ptr<configurations::IGameConstants> constants;

 private:
  std::shared_ptr<loader::IAssetWrapper> libForLevel(std::int32_t level);

  std::map<std::string, std::shared_ptr<ILocationLevesDescription>, std::less<>> _levelsDescriptors;
  std::int32_t _levelDataCacheKey = std::numeric_limits<std::int32_t>::min();
  std::optional<std::string> _levelDataCache;
  std::shared_ptr<DataSources> _levelDataSourcesCache;
  std::string _levelSalt{DEFAULT_LEVEL_SALT};
};

}  // namespace vantrel::location
