#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game::requirements {

class LevelRequirement;

// The settings of a boss goal, read from its "bossSettings" entry.
class BossSettings : public foundation::Object {
 public:
  static constexpr const char* TYPE_CHANGE_SIMPLE = "simple";
  static constexpr const char* TYPE_CHANGE_CYCLE = "cycle";
  static constexpr const char* TYPE_CHANGE_RANDOM = "random";
  static constexpr std::int32_t DEFAULT_PERCENT = 5;

  BossSettings();
  ~BossSettings() override;

  // A map, or the JSON text of one. Gives this object, or null for absent
  // data and for data that holds no map (logged).
  virtual BossSettings* parse(const foundation::Value& data);
  virtual std::vector<std::shared_ptr<LevelRequirement>> parseRequirements(const foundation::ValueArray& array);

  std::int32_t movesToChangeRequirement = 1;
  std::string typeChangeRequirement = TYPE_CHANGE_SIMPLE;
  std::int32_t maxActiveTacks = 4;
  std::vector<std::string> animations;
  std::int32_t idSpawn = 0;
  std::int32_t countSpawn = 0;
  std::int32_t moveSpawn = 2147483647;
  std::int32_t percentSpawn = DEFAULT_PERCENT;
  bool flowerRandom = false;
  std::vector<std::shared_ptr<LevelRequirement>> requirements;
  // The raw "testData" block, kept for the play-test record to read.
  foundation::Value testData;
  bool speedUp = false;
};

}  // namespace vantrel::game::requirements
