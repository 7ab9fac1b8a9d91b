#pragma once
#include <cstdint>
#include <memory>

#include "animation/cache/FrameCache.h"
#include "animation/objects/ColorTransformLite.h"

namespace rig::cache {

// A slot's recorded frame: matrix, display and colour (none while the slot's
// colour was unchanged).
class SlotFrameCache : public FrameCache {
 public:
  void copy(const FrameCache& other) override;
  const SlotFrameCache* asSlotFrame() const override { return this; }

  // Identity matrix, no colour, no display: what slots without a recorded
  // timeline show. Shared; never written.
  static SlotFrameCache& emptyFrameCache();

  std::shared_ptr<const objects::ColorTransformLite> colorTransform;
  std::int32_t displayIndex = -1;
};

}  // namespace rig::cache
