#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::game {
class StoneEffect;
}
namespace vantrel::game::selector {
class Area;
}

namespace vantrel::game::requirements {

class BossSettings;

// One goal of a level: its description and two play-time adjustments (an
// added count and, for a few goal types, a rewritten count). Progress lives
// in the level's counters and is judged by the checker of the goal's type.
// Final: the goal judgement reads its type, count and names many times a
// frame, through direct calls.
class LevelRequirement final : public foundation::Object {
 public:
  using EffectList = std::vector<const StoneEffect*>;
  using List = std::vector<std::shared_ptr<LevelRequirement>>;

  static constexpr const char* GOAL_FAIL = "fail";

  // A string-keyed map as the level parsers hand it over ("area" holding an
  // Area, "bossSettings" a map or its JSON text). None builds an empty goal.
  explicit LevelRequirement(const foundation::Value& requirement = foundation::Value());
  ~LevelRequirement() override;

  virtual const std::string& name() const { return _name; }
  // None when the source map has no such key.
  virtual foundation::Value getParam(std::string_view key) const;
  virtual void updateCount(std::int32_t value) { count = value; }
  virtual void updateDamage(std::int32_t value) { damage = value; }
  virtual void updateQueue(std::int32_t value) { queue = value; }
  virtual const std::shared_ptr<BossSettings>& bossSettings() const { return _bossSettings; }
  virtual void bossSettings(std::shared_ptr<BossSettings> value);
  virtual void addCountAdd(std::int32_t value) { _addCount += value; }
  virtual void addCountReset() { _addCount = 0; }
  virtual bool isSame(const LevelRequirement& requirement) const;
  virtual bool isSpreading() const;
  virtual std::string getKey() const;
  virtual const std::string& getType() const { return type; }
  // The target with the count added during play.
  virtual std::int32_t getCount() const { return count + _addCount; }
  virtual const std::optional<std::string>& getStone() const { return stone; }
  virtual bool isGoalFail() const { return goal; }
  virtual const std::optional<EffectList>& getEffects() const { return effects; }
  virtual const std::optional<std::string>& getSubType() const { return subType; }
  virtual std::int32_t getDamage() const { return damage; }
  virtual std::int32_t getStartCount() const;
  virtual std::optional<EffectList> parseEffects(const foundation::Value& data) const;
  virtual std::string createName() const;

  // The first goal of the list that `requirement` counts as the same.
  static std::shared_ptr<LevelRequirement> findSameRequirement(const LevelRequirement* requirement,
                                                               const List& requirements);
  // The text id of a level's goal description; null gives "collect_start".
  static std::string getTxtIdByRequirements(const List* requirements);

  std::string uniqueID;
  std::string type;
  std::optional<std::string> subType;
  std::optional<std::string> stone;
  std::int32_t count = 0;
  std::int32_t startCount = 0;
  bool allOnTheField = false;
  bool goal = false;
  std::optional<EffectList> effects;
  std::int32_t damage = 0;
  std::int32_t queue = 0;
  std::shared_ptr<selector::Area> area;

 private:
  std::shared_ptr<BossSettings> _bossSettings;
  std::int32_t _addCount = 0;
  foundation::Value _requirement;
  std::string _name;
};

}  // namespace vantrel::game::requirements
