#pragma once
#include <array>
#include <memory>

#include "animation/cache/TimelineCache.h"
#include "animation/objects/ColorTransformLite.h"

namespace rig::cache {

class ISlotCacheGenerator;

// Records one slot of the generator armature, frame by frame.
class SlotTimelineCache : public TimelineCache {
 public:
  static constexpr std::size_t ALPHA_CACHE_SIZE = 101;
  using AlphaCache = std::array<std::shared_ptr<const objects::ColorTransformLite>, ALPHA_CACHE_SIZE>;

  // Entry i: alpha i / 100, colours 1. Frames that differ from neutral only
  // in alpha share these instead of holding their own.
  static const AlphaCache& ALPHA_CACHE();
  // The shared entry for an alpha multiplier: int(alpha × 100), kept within
  // the table (an alpha above 1 shows as 1, below 0 as 0).
  static const std::shared_ptr<const objects::ColorTransformLite>& alphaEntry(float alphaMultiplier);

  // Nothing without a generator slot; an index past the list is ignored.
  void addFrame(std::size_t index) override;

  ISlotCacheGenerator* cacheGenerator = nullptr;
};

}  // namespace rig::cache
