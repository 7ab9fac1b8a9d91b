/*
 * Keeps the armatures of a skeleton in the order they were added, and its displays in a map by
 * name. Lookups return plain pointers, and the remove methods drop the reference without disposing
 * the record.
 */
#include "animation/objects/RigData.h"

#include <algorithm>

#include "foundation/errors/ArgumentError.h"

namespace rig::objects {

void RigData::dispose() {
  // Armatures are disposed even if others still share them, while displays are merely released.
  for (auto& a : _armatureDataList) a->dispose();
  _armatureDataList.clear();
  _displayDataDictionary.clear();
}

ArmatureData* RigData::getArmatureDataByName(const std::string& armatureName) const {
  if (armatureName.empty()) return _armatureDataList.empty() ? nullptr : _armatureDataList.front().get();
  for (auto it = _armatureDataList.rbegin(); it != _armatureDataList.rend(); ++it)
    if ((*it)->name == armatureName) return it->get();
  return nullptr;
}

void RigData::addArmatureData(std::shared_ptr<ArmatureData> armature) {
  // Compares pointers, not names: two armatures of one name may both be listed, and the lookup
  // then finds the later one.
  if (!armature || std::find(_armatureDataList.begin(), _armatureDataList.end(), armature) != _armatureDataList.end())
    throw foundation::errors::ArgumentError();
  _armatureDataList.push_back(std::move(armature));
}

void RigData::removeArmatureData(const ArmatureData* armature) {
  auto it = std::find_if(_armatureDataList.begin(), _armatureDataList.end(),
                         [armature](const auto& a) { return a.get() == armature; });
  if (it != _armatureDataList.end()) _armatureDataList.erase(it);
}

void RigData::removeArmatureDataByName(const std::string& armatureName) {
  // Removes every armature of that name, not just the one a lookup would give.
  std::erase_if(_armatureDataList, [&armatureName](const auto& a) { return a->name == armatureName; });
}

DisplayData* RigData::getDisplayDataByName(const std::string& displayName) const {
  auto it = _displayDataDictionary.find(displayName);
  return it == _displayDataDictionary.end() ? nullptr : it->second.get();
}

void RigData::addDisplayData(std::shared_ptr<DisplayData> display) {
  if (!display) throw foundation::errors::ArgumentError();
  // The key is the name at this moment, so a later rename does not move the entry. A display
  // already under that name is replaced.
  const std::string key = display->name;
  _displayDataDictionary[key] = std::move(display);
}

void RigData::removeDisplayDataByName(const std::string& displayName) { _displayDataDictionary.erase(displayName); }

}  // namespace rig::objects
