/*
 * Samples a generator slot into a new frame object for each index. Colours that differ only in
 * alpha point into a shared table of 101 entries, while other colours get their own copy. The
 * table is built on first use.
 */
#include "animation/cache/SlotTimelineCache.h"

#include "animation/cache/ISlotCacheGenerator.h"
#include "animation/cache/SlotFrameCache.h"

namespace rig::cache {

const SlotTimelineCache::AlphaCache& SlotTimelineCache::ALPHA_CACHE() {
  static const AlphaCache cache = [] {
    AlphaCache c;
    for (std::size_t i = 0; i < ALPHA_CACHE_SIZE; ++i) {
      c[i] = std::make_shared<const objects::ColorTransformLite>(static_cast<float>(i) / 100.0f, 1.0f, 1.0f, 1.0f);
    }
    return c;
  }();
  return cache;
}

const std::shared_ptr<const objects::ColorTransformLite>& SlotTimelineCache::alphaEntry(float alphaMultiplier) {
  const float scaled = alphaMultiplier * 100.0f;
  std::size_t i = 0;  // also for not-a-number
  // Compared as floats before the cast, as converting an out-of-range float to an integer is
  // undefined. An alpha of 0.756 scales to 75.6 and takes entry 75.
  if (scaled >= static_cast<float>(ALPHA_CACHE_SIZE - 1)) {
    i = ALPHA_CACHE_SIZE - 1;
  } else if (scaled > 0) {
    i = static_cast<std::size_t>(scaled);
  }
  return ALPHA_CACHE()[i];
}

void SlotTimelineCache::addFrame(std::size_t index) {
  if (cacheGenerator == nullptr || index >= frameCacheList.size()) return;
  auto frame = std::make_unique<SlotFrameCache>();
  // Copied by value, because the slot's matrix changes as the generator moves on.
  if (const foundation::geom::Matrix* m = cacheGenerator->globalTransformMatrix()) frame->globalTransformMatrix = *m;
  // An unchanged colour leaves the frame's colour pointer null.
  if (cacheGenerator->colorChanged()) {
    const objects::ColorTransformLite& c = cacheGenerator->colorTransform();
    // Only the three multipliers shown are compared before the table is used: alpha 0.5 with red,
    // green and blue at 1 shares entry 50.
    if (c.redMultiplier == 1 && c.greenMultiplier == 1 && c.blueMultiplier == 1) {
      frame->colorTransform = alphaEntry(c.alphaMultiplier);
    } else {
      frame->colorTransform = std::make_shared<const objects::ColorTransformLite>(c);
    }
  }
  frame->displayIndex = cacheGenerator->displayIndex();
  frameCacheList[index] = std::move(frame);
}

}  // namespace rig::cache
