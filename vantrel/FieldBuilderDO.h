#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {
class LevelSource;
}
namespace vantrel::game::requirements {
class LevelRequirement;
}
namespace vantrel::dataSourcesObjs {
class BalanceDataSource;
class CamerasDataSource;
class GhostDataSource;
class HornDataSource;
class InkWellDataSource;
class StartBoosterDataSource;
}  // namespace vantrel::dataSourcesObjs

namespace vantrel {

// What the board builder gets for one level: the parsed level, the level's
// kind and the player's record, mapped into the level's context so that
// the level's components read their settings from one place.
class FieldBuilderDO : public foundation::Object {
 public:
  using RequirementPtr = std::shared_ptr<game::requirements::LevelRequirement>;

  FieldBuilderDO();
  ~FieldBuilderDO() override;

  // Also sets oldMode: true only for "old".
  virtual void mechanicsMode(std::optional<std::string> value);
  virtual const std::optional<std::string>& mechanicsMode() const { return _mechanicsMode; }
  // The first goal of that type / subtype, or null.
  virtual RequirementPtr getRequirementByType(std::string_view type) const;
  virtual RequirementPtr getRequirementBySubtype(std::string_view subtype) const;
  // The first "stone" goal for that stone kind id, or null.
  virtual RequirementPtr getRequirementByStone(std::string_view stoneType) const;

  std::shared_ptr<game::LevelSource> levelSource;
  std::shared_ptr<dataSourcesObjs::BalanceDataSource> balanceData;
  std::vector<RequirementPtr> requirements;
  std::shared_ptr<dataSourcesObjs::HornDataSource> hornData;
  std::shared_ptr<dataSourcesObjs::CamerasDataSource> cameras;
  bool hand = true;
  bool reload = false;
  std::int32_t levelForAnalytics = 1;
  bool saveColor = false;
  bool randomizeColor = false;
  std::int32_t loseStreak = 0;
  std::int32_t indexByBoosters = 0;
  std::int32_t completedCnt = 0;
  bool isBonus = false;
  bool allowSimplification = false;
  std::int32_t uniqueStonePercent = 0;
  // -1: draw a fresh seed.
  std::int32_t replaySeed = -1;
  bool easeUnique = false;
  bool fallingUniqueStones = false;
  bool fallingStart = false;
  bool gameModeBossFight = false;
  bool gameModeBossAI = false;
  bool gameModeHard = false;
  std::shared_ptr<dataSourcesObjs::InkWellDataSource> inkwellData;
  std::int32_t levelVersion = 0;
  std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> boosters;
  bool oldMode = false;
  // The level's ghost settings; null reads as none.
  std::shared_ptr<dataSourcesObjs::GhostDataSource> ghostData;

 private:
  std::optional<std::string> _mechanicsMode;
};

}  // namespace vantrel
