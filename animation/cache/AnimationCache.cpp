/*
 * Builds and drives the slot recorders of one animation. A slot gets a recorder when its parent's
 * name matches one of the animation's timelines. To record, bind the recorders to an armature's
 * slots, size them with initSlotTimelines, then call addFrame after each pose.
 * slotTimelineCacheList owns the recorders, while slotTimelineCacheDic holds plain pointers to the
 * same objects for lookup by name.
 */
#include "animation/cache/AnimationCache.h"

#include "animation/cache/SlotTimelineCache.h"
#include "animation/core/IArmature.h"
#include "animation/fast/FastSlot.h"
#include "animation/objects/AnimationData.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/SlotData.h"

namespace rig::cache {

std::shared_ptr<AnimationCache> AnimationCache::initWithAnimationData(const objects::AnimationData& animationData,
                                                                      const objects::ArmatureData& armatureData) {
  auto cache = std::make_shared<AnimationCache>();
  cache->name = animationData.name;
  for (const auto& timeline : animationData.timelineList()) {
    if (timeline == nullptr) continue;
    for (const auto& slotData : armatureData.slotDataList()) {
      if (slotData == nullptr || slotData->parent != timeline->name) continue;
      // One recorder per slot name: a second match, from a repeated timeline or slot name, is
      // skipped and the first stays.
      if (cache->slotTimelineCacheDic.count(slotData->name) != 0) continue;
      auto slotCache = std::make_shared<SlotTimelineCache>();
      slotCache->name = slotData->name;
      // Take the plain pointer before the move below empties slotCache.
      cache->slotTimelineCacheDic[slotData->name] = slotCache.get();
      cache->slotTimelineCacheList.push_back(std::move(slotCache));
    }
  }
  return cache;
}

void AnimationCache::initSlotTimelines(int totalFrames) {
  const std::size_t length = totalFrames > 0 ? static_cast<std::size_t>(totalFrames) : 0;
  for (const auto& slotCache : slotTimelineCacheList) slotCache->initChacheList(length);
  // A new recording starts again at index 0, even if the cache was filled before.
  frameNum = 0;
}

void AnimationCache::addFrame() {
  // All slots write the same index, so frameNum may grow only after the loop. It also grows for a
  // slot without a generator, whose place stays null.
  for (const auto& slotCache : slotTimelineCacheList) slotCache->addFrame(static_cast<std::size_t>(frameNum));
  ++frameNum;
}

void AnimationCache::initSlotTimelineCacheDic(const core::ICacheableArmature* armature) {
  const core::SlotDic* slots = armature != nullptr ? armature->getSlotDic() : nullptr;
  for (const auto& slotCache : slotTimelineCacheList) {
    fast::FastSlot* slot = nullptr;
    if (slots != nullptr) {
      auto it = slots->find(slotCache->name);
      if (it != slots->end()) slot = it->second;
    }
    // Assigned even when null, so a slot pointer from an earlier armature never lingers; a null
    // armature unbinds every recorder.
    slotCache->cacheGenerator = slot;
  }
}

SlotTimelineCache* AnimationCache::getSlotTimelineCache(const std::string& slotName) const {
  auto it = slotTimelineCacheDic.find(slotName);
  return it != slotTimelineCacheDic.end() ? it->second : nullptr;
}

}  // namespace rig::cache
