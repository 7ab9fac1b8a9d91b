/*
 * Fills a slot array by index, finds slots by name and disposes them; initSkinDataList must size
 * the array first.
 */
#include "animation/objects/SkinData.h"

#include "foundation/errors/ArgumentError.h"

namespace rig::objects {

void SkinData::addSlotData(std::shared_ptr<SlotData> slot, std::size_t index) {
  if (!slot || index >= _slotDataList.size()) throw foundation::errors::ArgumentError();
  _slotDataList[index] = std::move(slot);
}

SlotData* SkinData::getSlotData(const std::string& name) const {
  // Walking backwards makes the higher index win when two slots share a name; unfilled entries are
  // skipped.
  for (auto it = _slotDataList.rbegin(); it != _slotDataList.rend(); ++it)
    if (*it && (*it)->name == name) return it->get();
  return nullptr;
}

void SkinData::dispose() {
  for (auto& slot : _slotDataList)
    if (slot) slot->dispose();
  _slotDataList.clear();
}

}  // namespace rig::objects
