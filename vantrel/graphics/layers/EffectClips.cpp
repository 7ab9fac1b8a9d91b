#include "vantrel/graphics/layers/EffectClips.h"

#include "animation/fast/FastArmature.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"

namespace vantrel::graphics::layers {

std::shared_ptr<pools::EffectAnimation> takeEffectClip(const std::string& id, bool loop) {
  if (!pools::ArmaturePool::exists(id)) return nullptr;
  return pools::EffectsPool::getFromPool(id, loop);
}

rig::fast::FastArmature* fastArmatureOf(const pools::EffectAnimation* clip) {
  if (!clip || !clip->armature()) return nullptr;
  return dynamic_cast<rig::fast::FastArmature*>(clip->armature()->armature().get());
}

}  // namespace vantrel::graphics::layers
