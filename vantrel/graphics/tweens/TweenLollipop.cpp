/*
 * Chains the steps of one clip's flight by completion callbacks: start() fades it in, opened()
 * holds it, close() takes it back, clear() disposes of it. Each step stores its tween in _running,
 * so clear() can end whichever step is under way. Each callback also holds a shared pointer to
 * this object, which keeps it alive until the step ends.
 */
#include "vantrel/graphics/tweens/TweenLollipop.h"

#include "display/tween/RepeatTween.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "vantrel/graphics/tweens/ClipFlight.h"
#include "vantrel/loader/RigAnimationClip.h"

namespace vantrel::graphics::tweens {

TweenLollipop::TweenLollipop() = default;
TweenLollipop::~TweenLollipop() = default;

std::shared_ptr<lumen::display::DisplayObject> TweenLollipop::gfx() const { return _gfx; }

void TweenLollipop::start(std::shared_ptr<lumen::display::DisplayObject> target,
                          const foundation::geom::Point& pointFrom, const foundation::geom::Point& pointTo,
                          const std::any& /*tweenData*/) {
  // Set before the type check, so duration() reports the full time even when the target is not a
  // RigAnimationClip and nothing moves.
  _duration = OPEN_TIME + EXPLODE_DELAY + EXPLODE_TIME + PAUSE_BEFORE_BACK;
  _pointFrom = pointFrom;
  _gfx = std::dynamic_pointer_cast<loader::RigAnimationClip>(target);
  if (!_gfx) return;
  _gfx->x(pointFrom.x);
  _gfx->y(pointFrom.y);
  _gfx->alpha(FADED_ALPHA);
  _gfx->scaleX(_flip ? -1.f : 1.f);
  auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
  vars->prop("x", pointTo.x).prop("y", pointTo.y).prop("alpha", 1).ease(tween::easing::Linear::easeNone);
  auto self = sharedFromThis<TweenLollipop>();
  vars->onComplete(tween::core::TweenCallback::lambda([self]() {
    // Reset before opened(), which stores the next step in _running; the other way round, the new
    // handle would be lost and clear() could not stop it.
    self->_running.reset();
    self->opened();
  }));
  run(tween::Tween::to(_gfx, static_cast<float>(OPEN_TIME), vars));
}

void TweenLollipop::opened() {
  if (!_gfx) return;
  auto self = sharedFromThis<TweenLollipop>();
  // One delay covers the whole stay at the point: 0.6 + 1.2 + 0.3 = 2.1 s.
  run(tween::RepeatTween::delayedCall(static_cast<float>(EXPLODE_TIME + EXPLODE_DELAY + PAUSE_BEFORE_BACK),
                                      tween::core::TweenCallback::lambda([self]() {
                                        self->_running.reset();
                                        self->close();
                                      })));
}

void TweenLollipop::close() {
  if (!_gfx) return;
  auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
  vars->prop("x", _pointFrom.x).prop("y", _pointFrom.y).prop("alpha", FADED_ALPHA).ease(tween::easing::Linear::easeNone);
  auto self = sharedFromThis<TweenLollipop>();
  vars->onComplete(tween::core::TweenCallback::lambda([self]() {
    self->_running.reset();
    self->clear();
  }));
  run(tween::Tween::to(_gfx, static_cast<float>(BACK_TIME), vars));
}

void TweenLollipop::clear() {
  flight::kill(_running);
  if (!_gfx) return;
  // The member is emptied before the clip is taken down, so a nested clear() stops at the null
  // check above.
  const auto clip = std::move(_gfx);
  _gfx.reset();
  clip->removeFromParent();
  clip->destroy();
}

}  // namespace vantrel::graphics::tweens
