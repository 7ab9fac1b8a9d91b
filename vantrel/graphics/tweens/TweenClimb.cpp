/*
 * Moves a clip in a straight line at constant speed and ends it on arrival. start places the clip
 * and hands it to a linear tween whose callback holds this object, so the caller may let go of it.
 * Arrival, a zero distance, the guard's callback and destroy all finish in clear.
 */
#include "vantrel/graphics/tweens/TweenClimb.h"

#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "display/tween/easing/Linear.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/tweens/ClipFlight.h"

namespace vantrel::graphics::tweens {

TweenClimb::TweenClimb() = default;
TweenClimb::~TweenClimb() = default;

std::shared_ptr<lumen::display::DisplayObject> TweenClimb::gfx() const { return _gfx; }

void TweenClimb::start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
                       const foundation::geom::Point& pointTo, const std::any& /*tweenData*/) {
  // Time grows with distance: 200 units take 200 * 0.003 = 0.6 s. It is set before the clip check,
  // so duration() answers even when target is no usable clip.
  _duration = foundation::geom::Point::distance(pointFrom, pointTo) * DURATION;
  _gfx = flight::asClip(target);
  if (!_gfx) return;
  _guard.watch(_gfx.get(), foundation::Callback<void()>::lambda([this]() {
    _gfx.reset();
    clear();
  }));
  _gfx->x(pointFrom.x);
  _gfx->y(pointFrom.y);
  // Equal points leave nothing to tween; the clip already stands at its goal and is ended at once.
  if (_duration <= 0) {
    clear();
    return;
  }
  auto vars = foundation::memory::makeRecycled<tween::TweenVars>();
  vars->prop("x", pointTo.x).prop("y", pointTo.y).ease(tween::easing::Linear::easeNone);
  auto self = sharedFromThis<TweenClimb>();
  vars->onComplete(tween::core::TweenCallback::lambda([self]() {
    self->_flight.reset();
    self->clear();
  }));
  _flight = tween::Tween::to(_gfx, static_cast<float>(_duration), vars);
}

void TweenClimb::clear() {
  const std::shared_ptr<foundation::Object> keep = weak_from_this().lock();
  _guard.release();
  flight::kill(_flight);
  flight::endClip(_gfx);
}

}  // namespace vantrel::graphics::tweens
