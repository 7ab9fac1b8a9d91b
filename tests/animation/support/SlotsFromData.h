#pragma once
#include <cstddef>
#include <memory>

#include "animation/fast/FastArmature.h"
#include "animation/fast/FastSlot.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/SlotData.h"
#include "foundation/Object.h"

namespace animtest {

// Gives the armature one SlotT per slot record, each with a placeholder
// object per display, as the factory will once it builds real displays.
template <class SlotT>
void addSlotsFromData(rig::fast::FastArmature& armature, const rig::objects::ArmatureData& armatureData) {
  std::size_t i = 0;
  for (const auto& slotData : armatureData.slotDataList()) {
    auto slot = std::make_shared<SlotT>();
    slot->initWithSlotData(*slotData);
    rig::fast::FastSlot::DisplayList displays;
    for (std::size_t k = 0; k < slotData->displayDataList().size(); ++k)
      displays.push_back(std::make_shared<foundation::Object>());
    slot->initDisplayList(displays);
    armature.addSlot(slot, i++, slotData->parent);
    slot->changeDisplayIndex(slotData->displayIndex);
  }
}

}  // namespace animtest
