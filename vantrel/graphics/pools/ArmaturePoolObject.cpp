/*
 * Wraps one armature in a sprite that can be played, neutralised and reused. play starts an
 * animation and has the current juggler advance it; clean undoes what a user may have changed;
 * returnToPool does both the cleaning and the filing. dispose leads to returnToPool too, so the
 * object must be owned by a shared_ptr when it is called.
 */
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "animation/utils/ConstValues.h"
#include "display/animation/Juggler.h"
#include "vantrel/graphics/pools/ArmaturePool.h"

namespace vantrel::graphics::pools {

ArmaturePoolObject::ArmaturePoolObject(std::string key_, std::shared_ptr<rig::core::BaseArmature> armature,
                                       std::string defaultAnimation_)
    : key(std::move(key_)), defaultAnimation(std::move(defaultAnimation_)), _armature(std::move(armature)) {
  name(key);
  if (_armature && _armature->displayObject()) addChild(_armature->displayObject());
}

ArmaturePoolObject::~ArmaturePoolObject() {
  if (_inJuggler) {
    if (auto* juggler = lumen::animation::Juggler::current()) juggler->remove(_armature.get());
  }
}

void ArmaturePoolObject::dispose() { returnToPool(); }

float ArmaturePoolObject::play(const std::string& animationName, bool loop) {
  if (!_armature) return 0;
  if (_armature->displayObject()) addChild(_armature->displayObject());
  auto* animation = _armature->animation();
  rig::core::BaseAnimationState* state =
      animation->gotoAndPlay(animationName, 0, -1, loop ? 0 : rig::utils::ConstValues::PLAY_TIME_DEFAULT);
  animation->playFromStart();
  // A step of zero time applies the new animation's first pose now, not at the next juggler tick.
  _armature->advanceTime(0);
  auto* juggler = lumen::animation::Juggler::current();
  // Playing again while already in the juggler must not add the armature twice. Without a juggler
  // the animation is started, but nothing here advances it.
  if (juggler && !juggler->contains(_armature.get())) {
    juggler->add(_armature.get());
    _inJuggler = true;
  }
  return state ? state->realTotalTime() : 0;
}

// Does not stop the animation itself; out of the juggler it is just no longer advanced. The flag
// makes a repeated call harmless.
void ArmaturePoolObject::clean() {
  removeFromParent(false);
  if (_inJuggler) {
    if (auto* juggler = lumen::animation::Juggler::current()) juggler->remove(_armature.get());
    _inJuggler = false;
  }
  rotation(0);
  scaleX(1);
  scaleY(1);
  alpha(1);
  x(0);
  y(0);
}

void ArmaturePoolObject::returnToPool() {
  clean();
  // Files under the present key, which getFromPool may have changed since construction.
  ArmaturePool::putToPool(key, sharedFromThis<ArmaturePoolObject>());
}

}  // namespace vantrel::graphics::pools
