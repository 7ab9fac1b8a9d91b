/*
 * Flies a clip through the shared stretched flight and ends it on arrival. start settles the time,
 * sets the guard and launches the flight; completion, the guard's callback and destroy all meet in
 * clear.
 */
#include "vantrel/graphics/tweens/TweenFireball.h"

#include "display/tween/core/Animation.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/tweens/ClipFlight.h"

namespace vantrel::graphics::tweens {

TweenFireball::TweenFireball(float duration) : _duration(duration) {}
TweenFireball::~TweenFireball() = default;

std::shared_ptr<lumen::display::DisplayObject> TweenFireball::gfx() const { return _gfx; }

void TweenFireball::start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
                          const foundation::geom::Point& pointTo, const std::any& /*tweenData*/) {
  // Zero stands for "not set": a distance of 500 gives 1.5 s. The result stays in _duration, so a
  // later start reuses it unless it is set back to 0, as TweenInk does.
  if (_duration == 0) _duration = foundation::geom::Point::distance(pointFrom, pointTo) * DURATION;
  _gfx = flight::asClip(target);
  if (!_gfx) return;
  _guard.watch(_gfx.get(), foundation::Callback<void()>::lambda([this]() {
    _gfx.reset();
    clear();
  }));
  // Reached with equal points and no time given, or with a negative time; the clip is ended
  // without a flight.
  if (_duration <= 0) {
    clear();
    return;
  }
  // The running flight keeps this tween alive; the effect may drop it.
  auto self = sharedFromThis<TweenFireball>();
  _flight = flight::flyStretched(_gfx, pointFrom, pointTo, _duration, tween::core::TweenCallback::lambda([self]() {
                                   // Emptied first, so that clear does not kill the animation
                                   // whose callback is running.
                                   self->_flight.reset();
                                   self->clear();
                                 }));
}

void TweenFireball::clear() {
  const std::shared_ptr<foundation::Object> keep = weak_from_this().lock();
  _guard.release();
  flight::kill(_flight);
  flight::endClip(_gfx);
}

}  // namespace vantrel::graphics::tweens
