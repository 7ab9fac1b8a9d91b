/*
 * Records slot frames by playing each animation on a generator armature and sampling it at a fixed
 * rate. The init methods create empty caches from the armature data, setCacheGeneratorArmature
 * binds them to the generator's slots, and generateAnimationCache fills one of them. A recording
 * changes the generator's caching and event settings for its duration and puts them back at the
 * end.
 */
#include "animation/cache/AnimationCacheManager.h"

#include "animation/cache/AnimationCache.h"
#include "animation/cache/SlotFrameCache.h"
#include "animation/cache/SlotTimelineCache.h"
#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/IArmature.h"
#include "animation/objects/AnimationData.h"
#include "animation/objects/ArmatureData.h"
#include "foundation/Cc.h"

namespace rig::cache {

void AnimationCacheManager::initAllAnimationCache() {
  if (armatureData == nullptr) return;
  for (const auto& animation : armatureData->animationDataList()) {
    // Assignment replaces a cache already stored under that name, so of two animations with one
    // name the later wins.
    if (animation != nullptr) animationCacheDic[animation->name] = AnimationCache::initWithAnimationData(*animation, *armatureData);
  }
}

void AnimationCacheManager::initAnimationCache(const std::string& animationName) {
  const objects::AnimationData* animation = armatureData != nullptr ? armatureData->getAnimationData(animationName) : nullptr;
  if (animation == nullptr) {
    ::Cc::warn("Animation cache: no animation ", animationName, " to record");
    return;
  }
  animationCacheDic[animationName] = AnimationCache::initWithAnimationData(*animation, *armatureData);
}

void AnimationCacheManager::setCacheGeneratorArmature(core::ICacheableArmature* armature) {
  cacheGeneratorArmature = armature;
  // Rebuilt from nothing, so no entry of the former generator's slots remains.
  slotFrameCacheDic.clear();
  if (armature != nullptr && armature->getSlotDic() != nullptr) {
    for (const auto& entry : *armature->getSlotDic()) slotFrameCacheDic[entry.first] = std::make_unique<SlotFrameCache>();
  }
  for (const auto& entry : animationCacheDic) {
    if (auto* cache = dynamic_cast<AnimationCache*>(entry.second.get())) cache->initSlotTimelineCacheDic(armature);
  }
}

void AnimationCacheManager::generateAnimationCache(const std::string& animationName, bool loop) {
  core::ICacheableArmature* generator = cacheGeneratorArmature;
  if (generator == nullptr) return;
  const bool enableCache = generator->enableCache();
  generator->setEnableCache(false);  // pose for real
  // The shared_ptr returned here is temporary; the plain pointer stays valid because
  // animationCacheDic still owns the cache.
  auto* cache = dynamic_cast<AnimationCache*>(getAnimationCache(animationName).get());
  core::BaseAnimation* controller = generator->animation();
  core::BaseAnimationState* state = nullptr;
  if (cache != nullptr && controller != nullptr) {
    core::BaseAnimation& animation = *controller;
    // No fade-in, and a duration of -1 leaves the speed to the animation's own scale.
    state = animation.gotoAndPlay(animationName, 0, -1, loop ? 0 : 1);
  }
  // Also reached when the cache or controller is null, so past this point cache can be used
  // without a check. Caching was already switched off and must be restored before leaving.
  if (state == nullptr) {
    generator->setEnableCache(enableCache);
    return;
  }
  // Appending to a manager binds no slot caches: bind this cache's here.
  cache->initSlotTimelineCacheDic(generator);
  const bool enableEventDispatch = generator->enableEventDispatch();
  generator->setEnableEventDispatch(false);
  const int totalFrames = totalFramesFor(state->realTotalTime());
  cache->initSlotTimelines(totalFrames);
  // For a rate that is not positive, totalFrames is 0 and the loop never uses this step.
  const float step = 1.0f / frameRate;
  for (int i = 0; i < totalFrames; ++i) {
    // Time moves before the frame is stored, so at 25 frames a second frame 0 holds the pose at
    // 0.04 s, not the one at 0.
    generator->advanceTime(step);
    cache->addFrame();
  }
  // The generator may go away after recording.
  cache->initSlotTimelineCacheDic(nullptr);
  generator->setEnableEventDispatch(enableEventDispatch);
  resetCacheGeneratorArmature();
  // Restored last, so the reset above still runs with caching off.
  generator->setEnableCache(enableCache);
}

}  // namespace rig::cache
