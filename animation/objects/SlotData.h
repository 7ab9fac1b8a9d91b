#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/objects/DisplayData.h"

namespace rig::objects {

// One slot on a bone with the displays it can show.
class SlotData {
 public:
  SlotData() = default;
  SlotData(const SlotData&) = delete;
  SlotData& operator=(const SlotData&) = delete;

  void initArray(std::size_t n) {
    _displayDataList.assign(n, nullptr);
    _currentArrayIndex = 0;
  }
  // Null, or more displays than the array holds, throws ArgumentError.
  void addDisplayData(std::shared_ptr<DisplayData> display);
  // Last to first; null when none matches.
  DisplayData* getDisplayData(const std::string& name) const;
  void dispose() { _displayDataList.clear(); }

  const std::vector<std::shared_ptr<DisplayData>>& displayDataList() const { return _displayDataList; }

  std::string name;
  std::string parent;
  std::int32_t zOrder = 0;
  std::string blendMode;
  std::int32_t displayIndex = 0;

 private:
  std::int32_t _currentArrayIndex = 0;
  std::vector<std::shared_ptr<DisplayData>> _displayDataList;
};

}  // namespace rig::objects
