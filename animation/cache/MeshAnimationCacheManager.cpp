/*
 * Records whole-mesh snapshots by playing animations on a generator armature whose display is a
 * mesh sprite. A static initialiser registers the maker that the base factory calls for display
 * type 2. Caches start as named, empty objects; generateAnimationCache plays the animation, lends
 * the sprite to the cache for the length of the loop, and then clears the animation's data.
 */
#include "animation/cache/MeshAnimationCacheManager.h"

#include "animation/cache/MeshAnimationCache.h"
#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "animation/objects/AnimationData.h"
#include "animation/objects/ArmatureData.h"
#include "display/display/MeshSpriteGenerator.h"
#include "foundation/Cc.h"

namespace rig::cache {

namespace {

// Both arguments go unused because initWithArmatureData sets the armature data and rate on the
// manager it gets back.
std::shared_ptr<BaseAnimationCacheManager> makeMeshManager(std::shared_ptr<objects::ArmatureData>, float) {
  return std::make_shared<MeshAnimationCacheManager>();
}

// Runs the registration during static initialisation; the value itself carries no information.
const bool registered = [] {
  MeshAnimationCacheManager::install();
  return true;
}();

std::shared_ptr<MeshAnimationCache> cacheNamed(const std::string& name) {
  auto cache = std::make_shared<MeshAnimationCache>();
  cache->name = name;
  return cache;
}

}  // namespace

void MeshAnimationCacheManager::install() { BaseAnimationCacheManager::setMeshManagerMaker(&makeMeshManager); }

void MeshAnimationCacheManager::initAllAnimationCache() {
  if (armatureData == nullptr) return;
  for (const auto& animation : armatureData->animationDataList())
    if (animation) animationCacheDic[animation->name] = cacheNamed(animation->name);
}

void MeshAnimationCacheManager::initAnimationCache(const std::string& animationName) {
  if (armatureData == nullptr || armatureData->getAnimationData(animationName) == nullptr) {
    ::Cc::warn("Mesh animation cache: no animation ", animationName);
    return;
  }
  // A cache already stored under this name is replaced by an empty one.
  animationCacheDic[animationName] = cacheNamed(animationName);
}

void MeshAnimationCacheManager::generateAnimationCache(const std::string& animationName, bool loop) {
  (void)registered;
  // Holding a shared_ptr keeps the cache alive through the recording even if its map entry is
  // replaced meanwhile.
  auto cache = std::dynamic_pointer_cast<MeshAnimationCache>(getAnimationCache(animationName));
  core::ICacheableArmature* generator = cacheGeneratorArmature;
  if (cache == nullptr || generator == nullptr || generator->animation() == nullptr) return;
  // Snapshots can come only from a mesh generator sprite, so this is checked before playback
  // starts and before any setting changes.
  auto* sprite = dynamic_cast<lumen::display::MeshSpriteGenerator*>(generator->display());
  if (sprite == nullptr) {
    ::Cc::warn("Mesh animation cache: the generator of ", animationName, " is no mesh generator armature");
    return;
  }
  core::BaseAnimation& controller = *generator->animation();
  core::BaseAnimationState* state = controller.gotoAndPlay(animationName, 0, -1, loop ? 0 : 1);
  if (state == nullptr) return;
  const bool enableEventDispatch = generator->enableEventDispatch();
  generator->setEnableEventDispatch(false);
  const int totalFrames = totalFramesFor(state->realTotalTime());
  cache->initSlotTimelines(totalFrames);
  cache->meshSprite = sprite;
  const float step = 1.0f / frameRate;
  for (int i = 0; i < totalFrames; ++i) {
    // Each snapshot shows the pose after a step: frame 0 is one step into the animation.
    generator->advanceTime(step);
    cache->addFrame();
  }
  generator->setEnableEventDispatch(enableEventDispatch);
  // The sprite belongs to the generator, so the cache must not keep the pointer after recording;
  // with it null, a stray addFrame does nothing.
  cache->meshSprite = nullptr;
  // The manager's own data comes first; the generator's is used only when the manager has none.
  objects::ArmatureData* data = armatureData != nullptr ? armatureData.get() : generator->armatureData();
  // Must follow the loop, since the poses are made from this data.
  if (data != nullptr) data->clearAnimationData(animationName);
  resetCacheGeneratorArmature();
}

}  // namespace rig::cache
