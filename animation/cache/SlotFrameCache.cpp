/*
 * Copies slot frames and provides the one shared empty frame.
 */
#include "animation/cache/SlotFrameCache.h"

namespace rig::cache {

void SlotFrameCache::copy(const FrameCache& other) {
  FrameCache::copy(other);
  // A plain frame carries only a matrix; copying from one leaves this frame's colour and display
  // as they were.
  if (const SlotFrameCache* slot = other.asSlotFrame()) {
    // Shares the colour object instead of duplicating it, which works because it is const.
    colorTransform = slot->colorTransform;
    displayIndex = slot->displayIndex;
  }
}

SlotFrameCache& SlotFrameCache::emptyFrameCache() {
  static SlotFrameCache empty;
  return empty;
}

}  // namespace rig::cache
