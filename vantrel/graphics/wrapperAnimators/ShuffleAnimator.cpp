/*
 * Swirls a stone's view round a centre on a jittered curve while scaling it, then holds it there
 * until finish sends it home. init builds the curve from the view's present place and must come
 * before play, which does nothing without a view. On the clock, advanceTime eases the elapsed time
 * into a progress value, and progress sets scale, place and, if asked for, rotation. finish can
 * come at any moment; it restores the view and returns the animator to its pool.
 */
#include "vantrel/graphics/wrapperAnimators/ShuffleAnimator.h"

#include <cmath>
#include <numbers>
#include <random>

#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::graphics::wrapperAnimators {

namespace {
// The swirl's jitter only changes the picture, so it has a source of its
// own: neither the level's generator nor the shared one that the move
// analysis draws from.
float jitter() {
  // One source serves all animators and starts from a constant seed, so a ring's shape depends on
  // how many draws came before it.
  static std::minstd_rand source(0x5f3759df);
  return std::uniform_real_distribution<float>(0, 1)(source);
}
}  // namespace

float ShuffleAnimator::randomFraction() { return jitter(); }

void ShuffleAnimator::init(StoneWrapper* wrapper, const foundation::geom::Point& centerPoint,
                           const foundation::geom::Point& home, float scale) {
  _wrapper = wrapper;
  _home = home;
  _scale = scale;
  _progress = 0;
  _time = 0;
  _delay = 0;
  _alignRotation = false;
  _startRotation = 0;
  // The curve starts where the view stands, which may differ from home; home is used here only
  // when there is no view.
  const foundation::geom::Point start(wrapper ? wrapper->x() : home.x, wrapper ? wrapper->y() : home.y);
  _last = start;
  calculateBezierPoints(centerPoint, start);
}

void ShuffleAnimator::alignRotation(bool value, float startRotation) {
  _alignRotation = value;
  _startRotation = startRotation;
}

void ShuffleAnimator::calculateBezierPoints(const foundation::geom::Point& centerPoint,
                                            const foundation::geom::Point& startPoint) {
  constexpr float PI = std::numbers::pi_v<float>;
  const float a0 = std::atan2(startPoint.y - centerPoint.y, startPoint.x - centerPoint.x);
  _points[0] = startPoint;
  _pointCount = 1;
  // Steps are 60 to 120 degrees. A start at angle 0 runs to 720 degrees, so it gets about 6 to 12
  // ring points; one at 180 degrees runs to 540 and gets about half as many. MAX_POINTS keeps the
  // writes inside _points.
  for (float a = a0; (a < 4 * PI - a0 || _pointCount < 3) && _pointCount < MAX_POINTS;
       a += PI / 3 * (1 + jitter())) {
    // Shifts each ring point by up to 10 either way on both axes.
    const float dx = jitter() * 20 - 10, dy = jitter() * 20 - 10;
    _points[_pointCount++] = foundation::geom::Point(centerPoint.x + SHUFFLE_RADIUS * std::cos(a) + dx,
                                                     centerPoint.y + SHUFFLE_RADIUS * std::sin(a) + dy);
  }
  if (_knots.capacity() < MAX_POINTS) {
    // The spline's storage grows to its largest once, so that a warm
    // animator never allocates, whatever its ring's length.
    _knots.assign(MAX_POINTS, startPoint);
    // Moves the knots apart by one each, as equal knots would make a curve without length.
    for (std::size_t i = 0; i < MAX_POINTS; ++i) _knots[i].x += static_cast<float>(i);
    _path.initFromPoints(_knots);
  }
  // clear keeps the capacity, so the branch above is not taken again for this animator.
  _knots.clear();
  for (std::size_t i = 0; i < _pointCount; ++i) _knots.push_back(_points[i]);
  _path.initFromPoints(_knots);
}

foundation::geom::Point ShuffleAnimator::pointAt(float share) {
  if (_pointCount < 2) return _points[0];
  return _path.getSuperPoint(share);
}

void ShuffleAnimator::progress(float value) {
  _progress = value;
  if (!_wrapper) return;
  if (value < 0.3f) {
    // Goes from full size to _scale over the first 0.3 of the progress: with _scale 0.5, a value
    // of 0.15 gives 1 - 0.5 * 0.5 = 0.75.
    const float s = 1 - (value / 0.3f) * (1 - _scale);
    _wrapper->scaleX(s);
    _wrapper->scaleY(s);
  }
  const foundation::geom::Point at = pointAt(value);
  _wrapper->x(at.x);
  _wrapper->y(at.y);
  // The angle points from the new place back to the last one. Without movement it has no meaning,
  // so the rotation is kept.
  if (_alignRotation && (at.x != _last.x || at.y != _last.y))
    _wrapper->rotation(_startRotation + std::atan2(_last.y - at.y, _last.x - at.x));
  _last = at;
}

void ShuffleAnimator::play(float delay) {
  if (playing() || !_wrapper) return;
  // shared_from_this needs an animator owned by a shared_ptr, as borrowObject returns it.
  _wrapper->currentAnimator(shared_from_this());
  _delay = delay > 0 ? delay : 0;
  _time = 0;
  joinClock();
}

void ShuffleAnimator::advanceTime(float time) {
  if (!playing()) return;
  _time += time;
  const float t = (_time - _delay) / DURATION;
  // Until the delay has passed, the view is left untouched.
  if (t <= 0) return;
  // Power1.easeOut; the swirl then rests on the ring until the way back.
  const float p = t >= 1 ? 1 : t * (2 - t);
  progress(p);
  if (t >= 1) leaveJuggler();
}

void ShuffleAnimator::finish() {
  if (inPool()) return;
  auto self = shared_from_this();
  stop();
  StoneWrapper* wrapper = _wrapper;
  // Cleared before the view is restored, so a progress call from here on changes nothing.
  _wrapper = nullptr;
  if (wrapper) {
    wrapper->x(_home.x);
    wrapper->y(_home.y);
    wrapper->scaleX(1);
    wrapper->scaleY(1);
    wrapper->rotation(0);
    wrapper->releaseAnimator(this);
    // A view without a layer is just put back in place.
    if (wrapper->layer()) wrapper->layer()->wrapperToDefault(wrapper);
  }
  toPool();
}

}  // namespace vantrel::graphics::wrapperAnimators
