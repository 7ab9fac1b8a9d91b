/*
 * Helpers for flying a pooled clip: asClip narrows the target, flyStretched places the clip and
 * starts its tween, and endClip or kill finishes the clip or the motion. ClipGuard listens for the
 * clip's return to the pool and reports it at most once per watch.
 */
#include "vantrel/graphics/tweens/ClipFlight.h"

#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/core/Animation.h"
#include "display/tween/easing/Linear.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::tweens::flight {

std::shared_ptr<pools::EffectAnimation> asClip(const std::shared_ptr<lumen::display::DisplayObject>& target) {
  return std::dynamic_pointer_cast<pools::EffectAnimation>(target);
}

void endClip(std::shared_ptr<pools::EffectAnimation>& clip) {
  if (!clip) return;
  // The caller's pointer is emptied before clean, so code reached from there finds no clip; the
  // local keeps the clip alive until it has left its parent.
  const auto ended = std::move(clip);
  clip.reset();
  ended->clean();
  ended->removeFromParent();
}

void kill(std::weak_ptr<tween::core::Animation>& running) {
  if (auto animation = running.lock()) animation->kill();
  running.reset();
}

std::shared_ptr<tween::core::Animation> flyStretched(const std::shared_ptr<pools::EffectAnimation>& clip,
                                                     const foundation::geom::Point& from,
                                                     const foundation::geom::Point& to, float duration,
                                                     foundation::Callback<void()> end) {
  clip->x(from.x);
  clip->y(from.y);
  clip->scaleX(0.2f);
  clip->scaleY(0.2f);
  clip->rotation(Utils::getAngle(from, to));
  auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
  vars->prop("x", to.x).prop("y", to.y).prop("scaleX", 1.2f).prop("scaleY", 1.f).ease(tween::easing::Linear::easeNone);
  vars->onComplete(std::move(end));
  return tween::Tween::to(clip, duration, vars);
}

void ClipGuard::watch(pools::EffectAnimation* clip, foundation::Callback<void()> onPooled) {
  // Drops the earlier watch first, so a guard follows one clip at a time; a null clip leaves it
  // idle.
  release();
  if (!clip) return;
  _clip = clip;
  _onPooled = std::move(onPooled);
  _listener = lumen::events::EventListener::lambda([this](lumen::events::Event*) {
    // Moved out before release, which clears _onPooled; no member is touched after the call, so
    // the callback may start a new watch.
    auto onPooled = std::move(_onPooled);
    release();
    if (onPooled) onPooled();
  });
  _clip->addEventListener(pools::EffectAnimation::PUT_TO_POOL, _listener);
}

void ClipGuard::release() {
  if (_clip) _clip->removeEventListener(pools::EffectAnimation::PUT_TO_POOL, _listener);
  _clip = nullptr;
  _onPooled = nullptr;
}

}  // namespace vantrel::graphics::tweens::flight
