/*
 * Indexes story pages by trigger and level, and gathers the pages of a location into one line.
 * parseData fills the index, the lookups build the same key to read it, and getStoryLine keeps
 * each line it finds. Parse all entries before asking for a location's line, because a kept line
 * is not rebuilt.
 */
#include "vantrel/domain/StorylineItem.h"

#include "vantrel/domain/ConfigValues.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/location/LocationManager.h"

namespace vantrel::domain {

namespace {
// Keeps absent apart from empty: a missing or non-text value gives none, while "" stays an empty
// string.
std::optional<std::string> optionalText(const foundation::Value& map, const char* key) {
  const foundation::Value& v = map[key];
  if (v.isString()) return v.asString();
  return std::nullopt;
}
}  // namespace

void StorylineItem::parse(const foundation::Value& data) {
  level = ConfigValues::integerOrText(data, "level");
  text = ConfigValues::text(data, "translationId");
  trigger = ConfigValues::text(data, "trigger");
  const foundation::Value inner = ConfigValues::map(data, "data");
  if (!inner.isMap()) return;
  taskId = optionalText(inner, "taskId");
  title = optionalText(inner, "title");
  personage = optionalText(inner, "personage");
}

// Both storing and lookup go through this format, for example "level_start_12".
std::string ScenarioProcessor::getTriggerKey(const std::string& trigger, std::int32_t level) {
  return trigger + "_" + std::to_string(level);
}

void ScenarioProcessor::parseData(const foundation::Value& data) {
  if (!data.isArray()) return;
  for (const foundation::Value& entry : data.asArray()) {
    if (!entry.isMap()) continue;
    auto item = std::make_shared<StorylineItem>();
    item->parse(entry);
    // A later entry with the same trigger and level replaces the earlier one.
    _processTrigger[getTriggerKey(item->trigger, item->level)] = item;
  }
}

StorylineItemPtr ScenarioProcessor::processTrigger(const std::string& key) const {
  const auto it = _processTrigger.find(key);
  return it == _processTrigger.end() ? nullptr : it->second;
}

StorylineItemPtr ScenarioProcessor::getLevelSelectScenario(std::int32_t level) const {
  return processTrigger(getTriggerKey(LEVEL_SELECT_TRIGGER, level));
}

StorylineItemPtr ScenarioProcessor::getLevelCompleteScenario(std::int32_t level) const {
  return processTrigger(getTriggerKey(LEVEL_COMPLETED_TRIGGER, level));
}

std::optional<std::vector<StorylineItemPtr>> ScenarioProcessor::getStoryLine(std::int32_t locationId) {
  const auto cached = _locationsScenarios.find(locationId);
  if (cached != _locationsScenarios.end()) return cached->second;
  const auto location = location::LocationManager::getLocationById(locationId);
  std::vector<StorylineItemPtr> line;
  // The order is by level, then by _triggers: for levels 5 to 6 the keys tried are
  // level_complete_5, level_start_5, level_complete_6, level_start_6.
  for (std::int32_t level = location->levelBegin; level <= location->levelEnd; ++level)
    for (const std::string& trigger : _triggers)
      if (auto item = processTrigger(getTriggerKey(trigger, level))) line.push_back(item);
  // An empty result is not cached, so such a location is searched again on the next call.
  if (line.empty()) return std::nullopt;
  _locationsScenarios[locationId] = line;
  return line;
}

}  // namespace vantrel::domain
