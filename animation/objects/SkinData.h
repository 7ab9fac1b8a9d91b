#pragma once
#include <memory>
#include <string>
#include <vector>

#include "animation/objects/SlotData.h"

namespace rig::objects {

// A named set of slots with their displays.
class SkinData {
 public:
  void initSkinDataList(std::size_t n) { _slotDataList.assign(n, nullptr); }
  // Null, or an index past the array, throws ArgumentError.
  void addSlotData(std::shared_ptr<SlotData> slot, std::size_t index);
  SlotData* getSlotData(const std::string& name) const;
  void dispose();

  const std::vector<std::shared_ptr<SlotData>>& slotDataList() const { return _slotDataList; }

  std::string name;

 private:
  std::vector<std::shared_ptr<SlotData>> _slotDataList;
};

}  // namespace rig::objects
