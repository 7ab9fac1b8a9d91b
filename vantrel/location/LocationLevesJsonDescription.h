#pragma once
#include <cstdint>
#include <memory>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/location/ILocationLevesDescription.h"

namespace vantrel::loader {
class IAssetWrapper;
}

namespace vantrel::location {

class LevelsManager;

// Level kinds from the bundle's table of level entries.
class LocationLevesJsonDescription : public foundation::Object, public ILocationLevesDescription {
 public:
  static constexpr const char* LEVEL_TYPE_BOSS_FIGHT = "boss_fight";
  static constexpr const char* LEVEL_TYPE_BOSS_FIGHT_AI = "boss_ai";
  static constexpr const char* LEVEL_TYPE_HARD = "hard";

  // Reads the table once; a table that is no JSON object lists no level.
  LocationLevesJsonDescription(LevelsManager* manager, std::shared_ptr<loader::IAssetWrapper> lib);
  ~LocationLevesJsonDescription() override;

  bool isBossLevel(std::int32_t level) override;
  bool isBossAILevel(std::int32_t level) override;
  bool isHardLevel(std::int32_t level) override;
  // The table's entry for the level's entry name, or none.
  virtual foundation::Value getLevelData(std::int32_t level);

 private:
  bool hasType(std::int32_t level, const char* type);

  foundation::Value _levelsDescription;
  std::shared_ptr<loader::IAssetWrapper> _lib;
  LevelsManager* _manager;
};

}  // namespace vantrel::location
