/*
 * Takes effect clips from the effects pool after checking that the pool configuration knows their
 * id, and finds the fast armature inside a clip.
 */
#include "vantrel/graphics/layers/EffectClips.h"

#include <set>

#include "animation/fast/FastArmature.h"
#include "foundation/Cc.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"

namespace vantrel::graphics::layers {

std::shared_ptr<pools::EffectAnimation> takeEffectClip(const std::string& id, bool loop) {
  if (!pools::ArmaturePool::exists(id)) {
    // Missing art is skipped; said once per id, since effects ask for it every move.
    static std::set<std::string> reported;
    // Configuration is tested first, so an id asked for earlier is not marked as reported and can
    // still be warned about later.
    if (pools::ArmaturePool::configured() && reported.insert(id).second)
      Cc::warnch("EffectClips", "No effect clip " + id + " in the graphics config; the effect plays without it");
    return nullptr;
  }
  return pools::EffectsPool::getFromPool(id, loop);
}

rig::fast::FastArmature* fastArmatureOf(const pools::EffectAnimation* clip) {
  if (!clip || !clip->armature()) return nullptr;
  // An armature of another kind fails the cast and gives null too.
  return dynamic_cast<rig::fast::FastArmature*>(clip->armature()->armature().get());
}

}  // namespace vantrel::graphics::layers
