/*
 * Creates the manager that fits a display type and holds what both kinds share: looking up caches,
 * handing the manager to the armatures that replay them, and working out how many frames a play
 * needs. The mesh manager is reached through a registered function pointer, so this code does not
 * name its class. A caller makes the manager, creates its caches, sets a generator armature,
 * generates, and binds the users.
 */
#include "animation/cache/BaseAnimationCacheManager.h"

#include <cmath>

#include "animation/cache/AnimationCacheManager.h"
#include "animation/cache/BaseAnimationCache.h"
#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseArmature.h"
#include "animation/objects/AnimationData.h"
#include "animation/objects/ArmatureData.h"
#include "foundation/Cc.h"
#include "foundation/errors/ArgumentError.h"
#include "foundation/errors/IllegalOperationError.h"

namespace rig::cache {

namespace {
// About half an hour at 60 frames a second: more is broken data, not an animation.
constexpr double MAX_RECORDED_FRAMES = 100000;
}  // namespace

// Initialised at compile time, so a maker registered by another file's static initialiser cannot
// be overwritten by a later start-up step here.
constinit BaseAnimationCacheManager::MeshManagerMaker BaseAnimationCacheManager::_meshManagerMaker = nullptr;

void BaseAnimationCacheManager::setMeshManagerMaker(MeshManagerMaker maker) { _meshManagerMaker = maker; }

std::shared_ptr<BaseAnimationCacheManager> BaseAnimationCacheManager::initWithArmatureData(
    std::shared_ptr<objects::ArmatureData> armatureData, float frameRate, int displayType) {
  // The first animation is checked too, because its frame rate is the fallback below.
  if (armatureData == nullptr || armatureData->animationDataList().empty() ||
      armatureData->animationDataList().front() == nullptr) {
    throw foundation::errors::ArgumentError("An animation cache needs an armature with animations");
  }
  // A rate that is not a number fails the comparison and takes the fallback as well.
  const float rate = frameRate > 0 ? frameRate : static_cast<float>(armatureData->animationDataList().front()->frameRate);
  std::shared_ptr<BaseAnimationCacheManager> manager;
  if (displayType == 2) {
    if (_meshManagerMaker == nullptr) {
      throw foundation::errors::IllegalOperationError("No mesh animation cache manager is registered");
    }
    // The maker gets its own shared_ptr copy; armatureData is still needed for the move below.
    manager = _meshManagerMaker(armatureData, rate);
  } else {
    manager = std::make_shared<AnimationCacheManager>();
  }
  // Set here for both kinds, so a maker need not store its arguments.
  manager->armatureData = std::move(armatureData);
  manager->frameRate = rate;
  return manager;
}

void BaseAnimationCacheManager::bindCacheUserArmatures(const std::vector<core::BaseArmature*>& armatures) {
  for (core::BaseArmature* armature : armatures) bindCacheUserArmature(armature);
}

void BaseAnimationCacheManager::bindCacheUserArmature(core::BaseArmature* armature) {
  if (armature == nullptr || armature->animation() == nullptr) return;
  // shared_from_this needs a shared_ptr to own this manager already; otherwise it throws. The
  // controller keeps that share, so the manager lives as long as a bound user holds it.
  armature->animation()->setAnimationCacheManager(shared_from_this());
}

void BaseAnimationCacheManager::generateAllAnimationCache(bool loop) {
  // Names first: recording never changes the map, but a subclass might.
  std::vector<std::string> names;
  names.reserve(animationCacheDic.size());
  for (const auto& entry : animationCacheDic) names.push_back(entry.first);
  for (const std::string& name : names) generateAnimationCache(name, loop);
}

void BaseAnimationCacheManager::resetCacheGeneratorArmature() {
  // The generator stays set after the reset, so generateAllAnimationCache can go on to the next
  // name with it.
  if (cacheGeneratorArmature != nullptr) cacheGeneratorArmature->resetAnimation();
}

std::shared_ptr<BaseAnimationCache> BaseAnimationCacheManager::getAnimationCache(const std::string& animationName) const {
  auto it = animationCacheDic.find(animationName);
  return it != animationCacheDic.end() ? it->second : nullptr;
}

int BaseAnimationCacheManager::totalFramesFor(float realTotalTime) const {
  if (!(frameRate > 0)) return 0;
  // Rounded up so that a partial last step still gets a frame: 1.01 s at 24 frames a second is
  // 24.24 steps, so 25 frames.
  const double frames = std::ceil(static_cast<double>(realTotalTime) / (1.0 / static_cast<double>(frameRate)));
  if (!std::isfinite(frames) || frames <= 0) return 0;
  // The cap bounds the memory and the length of the recording loop, and keeps the cast to int in
  // range.
  if (frames > MAX_RECORDED_FRAMES) {
    ::Cc::warn("Animation cache: ", frames, " frames is past the limit; recording ", MAX_RECORDED_FRAMES);
    return static_cast<int>(MAX_RECORDED_FRAMES);
  }
  return static_cast<int>(frames);
}

}  // namespace rig::cache
