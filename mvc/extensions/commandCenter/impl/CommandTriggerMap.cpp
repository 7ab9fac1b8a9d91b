/*
 * Caches triggers under a text key: one supplied function builds the key, another makes the
 * trigger on a miss. getTrigger and removeTrigger derive the key the same way, so equal arguments
 * lead back to the trigger made earlier. After a removal, the next request makes a new one.
 */
#include "mvc/extensions/commandCenter/impl/CommandTriggerMap.h"

#include "mvc/extensions/commandCenter/api/ICommandTrigger.h"

namespace mvc::extensions::commandCenter::impl {

CommandTriggerMap::CommandTriggerMap(KeyFactory keyFactory, TriggerFactory triggerFactory)
    : _keyFactory(std::move(keyFactory)), _triggerFactory(std::move(triggerFactory)) {}

CommandTriggerMap::~CommandTriggerMap() = default;

std::shared_ptr<api::ICommandTrigger> CommandTriggerMap::getTrigger(const std::string& type,
                                                                    const inject::reflection::ClassInfo* eventClass) {
  std::string key = _keyFactory(type, eventClass);
  auto it = _triggers.find(key);
  if (it != _triggers.end()) return it->second;
  auto trigger = _triggerFactory(type, eventClass);
  // Stored only after the factory has returned, so a factory that throws leaves no entry behind.
  _triggers.emplace(std::move(key), trigger);
  return trigger;
}

std::shared_ptr<api::ICommandTrigger> CommandTriggerMap::removeTrigger(
    const std::string& type, const inject::reflection::ClassInfo* eventClass) {
  auto it = _triggers.find(_keyFactory(type, eventClass));
  if (it == _triggers.end()) return nullptr;
  // This copy keeps the trigger alive past the erase.
  auto trigger = it->second;
  trigger->deactivate();
  _triggers.erase(it);
  return trigger;
}

}  // namespace mvc::extensions::commandCenter::impl
