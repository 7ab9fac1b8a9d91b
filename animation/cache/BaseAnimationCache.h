#pragma once
#include <string>

namespace rig::cache {

// The recorded frames of one animation, whatever they hold.
class BaseAnimationCache {
 public:
  BaseAnimationCache() = default;
  BaseAnimationCache(const BaseAnimationCache&) = delete;
  BaseAnimationCache& operator=(const BaseAnimationCache&) = delete;
  virtual ~BaseAnimationCache() = default;

  virtual void initSlotTimelines(int /*totalFrames*/) {}
  virtual void addFrame() {}

  // The frame to show at a progress from 0 to 1: int((frameNum − 1) ×
  // progress), kept within 0 .. frameNum − 1 (0 when nothing was recorded).
  int update(float progress) const;

  std::string name;
  int frameNum = 0;
};

}  // namespace rig::cache
