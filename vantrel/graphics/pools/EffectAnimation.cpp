#include "vantrel/graphics/pools/EffectAnimation.h"

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "animation/events/AnimationEvent.h"
#include "display/events/Event.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectsPool.h"

namespace vantrel::graphics::pools {

EffectAnimation::EffectAnimation(std::string id) : _id(std::move(id)) { name(_id); }

EffectAnimation::~EffectAnimation() {
  if (_listening && _holder && _holder->armature())
    _holder->armature()->removeEventListener(rig::events::AnimationEvent::COMPLETE, completeListener());
}

lumen::events::EventListener EffectAnimation::completeListener() {
  return lumen::events::EventListener(this, &EffectAnimation::onComplete);
}

void EffectAnimation::play() {
  if (!_holder) return;
  _active = true;
  addChild(_holder);
  if (!loop && !_listening && _holder->armature()) {
    _holder->armature()->addEventListener(rig::events::AnimationEvent::COMPLETE, completeListener());
    _listening = true;
  }
  _holder->play(_holder->defaultAnimation, loop);
}

void EffectAnimation::stop() {
  if (_holder && _holder->armature()) _holder->armature()->animation()->stop();
}

float EffectAnimation::totalTime() const {
  if (!_holder || !_holder->armature()) return 0;
  auto* state = _holder->armature()->animation()->lastAnimationState();
  return state ? state->realTotalTime() : 0;
}

void EffectAnimation::onComplete(lumen::events::Event* /*event*/) {
  if (!loop) clean();
}

void EffectAnimation::clean() {
  // A playing clip that only its parent still holds (its owner moved on to
  // another clip) would go with its parent's reference.
  std::shared_ptr<foundation::Object> self = weak_from_this().lock();
  removeFromParent(false);
  if (!_active) return;
  _active = false;
  lumen::events::Event event(PUT_TO_POOL);
  dispatchEvent(&event);
  if (_holder) {
    if (_listening && _holder->armature())
      _holder->armature()->removeEventListener(rig::events::AnimationEvent::COMPLETE, completeListener());
    _listening = false;
    auto holder = std::move(_holder);
    holder->returnToPool();
  }
  EffectsPool::putToPool(sharedFromThis<EffectAnimation>());
}

}  // namespace vantrel::graphics::pools
