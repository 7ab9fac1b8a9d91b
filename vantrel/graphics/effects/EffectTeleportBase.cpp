/*
 * Builds the looping halves of a teleport end from pooled art and lets go of that art on dispose.
 * A front half adds its clip through createEffect; a back half takes an armature in its
 * constructor and starts it there. A half whose art is missing stays an empty sprite.
 */
#include "vantrel/graphics/effects/EffectTeleportBase.h"

#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::effects {

EffectTeleportBase::EffectTeleportBase() { touchable = false; }
EffectTeleportBase::~EffectTeleportBase() = default;

void EffectTeleportBase::createEffect(const std::string& id) {
  _effect = layers::takeEffectClip(id, true);
  if (!_effect) return;
  _effect->touchable = false;
  addChild(_effect);
}

void EffectTeleportBase::dispose() {
  if (_effect) {
    // Moved out first, so that a dispose during clean finds no clip to clean again.
    const auto effect = std::move(_effect);
    _effect.reset();
    effect->clean();
  }
  // A back half's armature is a child: disposing it gives it back to its pool.
  lumen::display::Sprite::dispose();
}

EffectTeleportBackBase::EffectTeleportBackBase(const std::string& poolId) {
  if (!pools::ArmaturePool::exists(poolId)) return;
  _armatureObject = pools::ArmaturePool::getFromPool(poolId);
  if (!_armatureObject) return;
  _armatureObject->touchable = false;
  addChild(_armatureObject);
  _armatureObject->play(_armatureObject->defaultAnimation, true);
}

void EffectTeleportBackBase::dispose() {
  EffectTeleportBase::dispose();
  _armatureObject.reset();
}

}  // namespace vantrel::graphics::effects
