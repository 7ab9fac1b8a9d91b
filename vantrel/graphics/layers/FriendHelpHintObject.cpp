/*
 * Grows a bubble from zero scale and, on end, shrinks it to zero and detaches it from its parent
 * once the shrink completes. Both tweens act on the object itself, so end kills a growth still
 * running before it starts the shrink.
 */
#include "vantrel/graphics/layers/FriendHelpHintObject.h"

#include "display/game/Delayed.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Back.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::layers {

FriendHelpHintObject::FriendHelpHintObject() { touchable = false; }

FriendHelpHintObject::~FriendHelpHintObject() { game::Delayed::killTweensOf(tween::TweenTarget(this)); }

void FriendHelpHintObject::start() {
  if (numChildren() == 0)
    if (auto clip = takeEffectClip(CLIP, true)) addChild(clip);
  scaleX(0);
  scaleY(0);
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("scaleX", 1).prop("scaleY", 1).ease(tween::easing::Back::easeOut);
  tween::Tween::to(sharedFromThis<FriendHelpHintObject>(), GROW_TIME, vars);
}

void FriendHelpHintObject::end() {
  // A second call would start the shrink over and put off the removal.
  if (_ending) return;
  _ending = true;
  game::Delayed::killTweensOf(tween::TweenTarget(this));
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("scaleX", 0).prop("scaleY", 0).ease(tween::easing::Back::easeIn);
  // Bound to a plain this, which is why the destructor kills the tweens.
  vars->onComplete(tween::core::TweenCallback(this, &FriendHelpHintObject::removeSelf));
  tween::Tween::to(sharedFromThis<FriendHelpHintObject>(), GROW_TIME, vars);
}

void FriendHelpHintObject::removeSelf() { removeFromParent(true); }

}  // namespace vantrel::graphics::layers
