#include "animation/objects/SlotTimeline.h"

#include "foundation/errors/ArgumentError.h"

namespace rig::objects {

void SlotTimeline::addFrame(std::shared_ptr<Frame> frame, std::size_t index) {
  auto* slotFrame = dynamic_cast<SlotFrame*>(frame.get());
  if (!slotFrame) throw foundation::errors::ArgumentError();
  addSlotFrame(std::static_pointer_cast<SlotFrame>(std::move(frame)), index);
}

void SlotTimeline::addSlotFrame(std::shared_ptr<SlotFrame> frame, std::size_t index) {
  const std::int32_t shown = frame ? frame->displayIndex : 0;
  Timeline::addFrame(std::move(frame), index);
  if (shown == -1) return;
  // Other negative indexes are stored as they are in the list's terms: they
  // name no entry, so nothing is marked.
  if (shown < 0) return;
  const auto i = static_cast<std::size_t>(shown);
  if (usedIndexes->size() <= i) usedIndexes->resize(i + 1, false);
  (*usedIndexes)[i] = true;
}

}  // namespace rig::objects
