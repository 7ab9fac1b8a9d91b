/*
 * Plays a pooled armature as an effect clip and returns both to their pools afterwards. For a
 * one-shot clip, the armature's COMPLETE event reaches onComplete, which sends the clip's own
 * COMPLETE and then calls clean. A looping clip runs until someone else cleans it. clean sends
 * PUT_TO_POOL, gives back the armature and last the clip itself.
 */
#include "vantrel/graphics/pools/EffectAnimation.h"

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "animation/events/AnimationEvent.h"
#include "display/events/Event.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/graphics/pools/EffectsPool.h"

namespace vantrel::graphics::pools {

// The listener is made once: making one allocates, and a clip plays many times.
EffectAnimation::EffectAnimation(std::string id)
    : _id(std::move(id)), _onCompleteAction(this, &EffectAnimation::onComplete) {
  name(_id);
}

EffectAnimation::~EffectAnimation() {
  // The armature can outlive the clip, and the listener points to the clip.
  if (_listening && _holder && _holder->armature())
    _holder->armature()->removeEventListener(rig::events::AnimationEvent::COMPLETE, completeListener());
}

void EffectAnimation::update(const std::string& id) {
  // An active clip keeps its id, since the armature it holds belongs to that id.
  if (_active || id == _id) return;
  _id = id;
  name(_id);
}

const lumen::events::EventListener& EffectAnimation::completeListener() const { return _onCompleteAction; }

void EffectAnimation::play() {
  if (!_holder) return;
  _active = true;
  addChild(_holder);
  // loop has to be set before play, because a looping clip gets no listener. The flag keeps a
  // replay from registering a second one.
  if (!loop && !_listening && _holder->armature()) {
    _holder->armature()->addEventListener(rig::events::AnimationEvent::COMPLETE, completeListener());
    _listening = true;
  }
  _holder->play(_holder->defaultAnimation, loop);
}

// Only halts the animation: the clip stays active and keeps its armature until clean.
void EffectAnimation::stop() {
  if (_holder && _holder->armature()) _holder->armature()->animation()->stop();
}

// Reads the state of the last animation started, so it gives 0 before the first play and, with the
// armature gone, after clean.
float EffectAnimation::totalTime() const {
  if (!_holder || !_holder->armature()) return 0;
  auto* state = _holder->armature()->animation()->lastAnimationState();
  return state ? state->realTotalTime() : 0;
}

void EffectAnimation::onComplete(lumen::events::Event* /*event*/) {
  // A listener from an earlier one-shot play may still be registered when the clip now loops, so
  // loop is tested again.
  if (!_active || loop) return;
  // Its users hear the end while the clip still holds its armature and parent.
  const std::shared_ptr<foundation::Object> self = weak_from_this().lock();
  lumen::events::Event event(lumen::events::Event::COMPLETE);
  dispatchEvent(&event);
  clean();
}

void EffectAnimation::clean() {
  // Its parent may be its only owner until the pool takes it back.
  const std::shared_ptr<foundation::Object> self = weak_from_this().lock();
  removeFromParent(false);
  if (!_active) return;
  // Cleared before the event goes out, so a listener that calls clean again gets no further than
  // the test above.
  _active = false;
  lumen::events::Event event(PUT_TO_POOL);
  dispatchEvent(&event);
  if (_holder) {
    if (_listening && _holder->armature())
      _holder->armature()->removeEventListener(rig::events::AnimationEvent::COMPLETE, completeListener());
    _listening = false;
    // Moved out first, so the clip no longer refers to an armature that the pool may give to
    // another user.
    auto holder = std::move(_holder);
    holder->returnToPool();
  }
  // Comes last: the pooled clip must have neither an armature nor a listener left from this use.
  EffectsPool::putToPool(sharedFromThis<EffectAnimation>());
}

}  // namespace vantrel::graphics::pools
