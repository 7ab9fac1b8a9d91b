#pragma once
#include <map>
#include <memory>
#include <string>

#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/cache/FrameCache.h"

namespace rig::cache {

// Records per-slot frames (matrix, display, colour) for armatures of display
// types 0 and 1.
class AnimationCacheManager : public BaseAnimationCacheManager {
 public:
  void initAllAnimationCache() override;
  // A name the armature data lacks is logged and skipped.
  void initAnimationCache(const std::string& animationName) override;
  void setCacheGeneratorArmature(core::ICacheableArmature* armature) override;
  void generateAnimationCache(const std::string& animationName, bool loop) override;

  // One frame per slot of the generator; kept as a record, not read.
  std::map<std::string, std::unique_ptr<FrameCache>> slotFrameCacheDic;
};

}  // namespace rig::cache
