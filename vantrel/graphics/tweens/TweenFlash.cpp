/*
 * Lays a clip between two points as a beam and ends it by timer rather than by a moving tween.
 * start sizes, turns and shows the clip, then schedules clear for shortly before the animation
 * runs out. The pending call holds this object, which keeps only a weak handle to it.
 */
#include "vantrel/graphics/tweens/TweenFlash.h"

#include <algorithm>

#include "display/tween/RepeatTween.h"
#include "vantrel/graphics/Utils.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/tweens/ClipFlight.h"

namespace vantrel::graphics::tweens {

TweenFlash::TweenFlash() = default;
TweenFlash::~TweenFlash() = default;

std::shared_ptr<lumen::display::DisplayObject> TweenFlash::gfx() const { return _gfx; }

void TweenFlash::start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
                       const foundation::geom::Point& pointTo, const std::any& /*tweenData*/) {
  _gfx = flight::asClip(target);
  if (!_gfx) return;
  _guard.watch(_gfx.get(), foundation::Callback<void()>::lambda([this]() {
    _gfx.reset();
    clear();
  }));
  // A clip of 1 s gives 0.8 s; one under 0.2 s gives a negative value, which is why the delay
  // below is clamped to 0.
  _duration = _gfx->totalTime() - END_EARLY;
  _gfx->x(pointFrom.x);
  _gfx->y(pointFrom.y);
  // Only the length is scaled: a distance of 560 gives 2, and equal points give 0. The thickness
  // stays as it was.
  _gfx->scaleX(foundation::geom::Point::distance(pointFrom, pointTo) / GRAPHIC_WIDTH);
  _gfx->rotation(Utils::getAngle(pointFrom, pointTo));
  _gfx->visible(false);
  show();
  auto self = sharedFromThis<TweenFlash>();
  // A clip shorter than the early end is ended on the next step.
  _end = tween::RepeatTween::delayedCall(std::max(0.f, _duration), tween::core::TweenCallback::lambda([self]() {
                                           self->_end.reset();
                                           self->clear();
                                         }));
}

void TweenFlash::show() {
  if (_gfx) _gfx->visible(true);
}

void TweenFlash::clear() {
  const std::shared_ptr<foundation::Object> keep = weak_from_this().lock();
  // Released before endClip, so the guard's callback is no longer set when the clip is ended.
  _guard.release();
  flight::kill(_end);
  flight::endClip(_gfx);
}

}  // namespace vantrel::graphics::tweens
