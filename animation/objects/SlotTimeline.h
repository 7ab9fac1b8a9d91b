#pragma once
#include <string>
#include <vector>

#include "animation/objects/SlotFrame.h"
#include "animation/objects/Timeline.h"

namespace rig::objects {

// A slot's track in one animation, read from the same record as the bone's
// track. `usedIndexes` marks the displays some frame shows.
class SlotTimeline : public Timeline {
 public:
  // The frame must be a SlotFrame.
  void addFrame(std::shared_ptr<Frame> frame, std::size_t index) override;
  // The same for a frame known to be a SlotFrame, without the type test.
  void addSlotFrame(std::shared_ptr<SlotFrame> frame, std::size_t index);
  SlotFrame* frame(std::size_t i) const { return static_cast<SlotFrame*>(_frameList[i].get()); }

  std::string name;
  bool transformed = false;
  float offset = 0;
  // Shared with the armature's per-animation lookup.
  std::shared_ptr<std::vector<bool>> usedIndexes = std::make_shared<std::vector<bool>>();
};

}  // namespace rig::objects
