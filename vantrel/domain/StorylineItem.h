#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {

// One page of the story line: the level it belongs to and when it shows.
class StorylineItem : public foundation::Object {
 public:
  static constexpr const char* LEVEL_COMPLETE = "level_complete";

  StorylineItem() = default;
  StorylineItem(int level, std::string trigger) : level(level), trigger(std::move(trigger)) {}
  virtual void parse(const foundation::Value& data);

  int level = 0;
  std::string text;
  std::string trigger;
  std::optional<std::string> taskId;
  std::optional<std::string> title;
  std::optional<std::string> personage;
};

using StorylineItemPtr = std::shared_ptr<StorylineItem>;

// The story line of the game configuration's "storyTexts", by trigger and
// level, with each location's line cached once found.
class ScenarioProcessor : public foundation::Object {
 public:
  static constexpr const char* LEVEL_COMPLETED_TRIGGER = "level_complete";
  static constexpr const char* LEVEL_SELECT_TRIGGER = "level_start";

  explicit ScenarioProcessor(const foundation::Value& data = foundation::Value()) { parseData(data); }

  static std::string getTriggerKey(const std::string& trigger, std::int32_t level);
  void parseData(const foundation::Value& data);
  StorylineItemPtr processTrigger(const std::string& key) const;
  StorylineItemPtr getLevelSelectScenario(std::int32_t level) const;
  StorylineItemPtr getLevelCompleteScenario(std::int32_t level) const;
  // None when no level of the location has a story entry.
  std::optional<std::vector<StorylineItemPtr>> getStoryLine(std::int32_t locationId);

 private:
  std::vector<std::string> _triggers{LEVEL_COMPLETED_TRIGGER, LEVEL_SELECT_TRIGGER};
  std::map<std::string, StorylineItemPtr> _processTrigger;
  std::map<std::int32_t, std::vector<StorylineItemPtr>> _locationsScenarios;
};

}  // namespace vantrel::domain
