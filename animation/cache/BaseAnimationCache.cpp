/*
 * Turns play progress into the index of a recorded frame.
 */
#include "animation/cache/BaseAnimationCache.h"

namespace rig::cache {

int BaseAnimationCache::update(float progress) const {
  if (frameNum <= 0) return 0;
  // With 11 frames, progress 0.55 gives 5.5 and so frame 5.
  const float at = static_cast<float>(frameNum - 1) * progress;
  if (!(at > 0)) return 0;  // also for not-a-number
  // Progress above 1 stays on the last frame, which also keeps the cast below within int range.
  if (at >= static_cast<float>(frameNum - 1)) return frameNum - 1;
  return static_cast<int>(at);
}

}  // namespace rig::cache
