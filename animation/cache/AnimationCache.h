#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "animation/cache/BaseAnimationCache.h"

namespace rig::objects {
class AnimationData;
class ArmatureData;
}  // namespace rig::objects
namespace rig::core {
class ICacheableArmature;
}

namespace rig::cache {

class SlotTimelineCache;

// One animation's frames for sprite and mesh-sprite armatures: one slot
// timeline cache per slot whose bone the animation moves.
class AnimationCache : public BaseAnimationCache {
 public:
  // Slot caches in creation order: timeline order, then slot order.
  static std::shared_ptr<AnimationCache> initWithAnimationData(const objects::AnimationData& animationData,
                                                               const objects::ArmatureData& armatureData);

  void initSlotTimelines(int totalFrames) override;
  // Every slot cache records frame frameNum; then frameNum grows.
  void addFrame() override;
  // Each slot cache records the armature's slot of its name (none when the
  // armature lacks it).
  virtual void initSlotTimelineCacheDic(const core::ICacheableArmature* armature);

  SlotTimelineCache* getSlotTimelineCache(const std::string& slotName) const;

  std::vector<std::shared_ptr<SlotTimelineCache>> slotTimelineCacheList;
  std::map<std::string, SlotTimelineCache*> slotTimelineCacheDic;
};

}  // namespace rig::cache
