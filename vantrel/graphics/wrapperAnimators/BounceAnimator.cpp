/*
 * Moves a stone wrapper off its final point and back. init stores the points, play joins the
 * clock, advanceTime turns elapsed time into progress, and finish lands the view, lets go of it
 * and gives the animator back to its pool.
 */
#include "vantrel/graphics/wrapperAnimators/BounceAnimator.h"

#include "vantrel/graphics/StoneWrapper.h"

namespace vantrel::graphics::wrapperAnimators {

float BounceAnimator::curve(float p) {
  // The fourth power keeps the curve flat around the middle: p = 0.25 gives s = -0.5 and a share
  // of 0.9375.
  const float s = 2 * p - 1;
  return 1 - s * s * s * s;
}

void BounceAnimator::init(StoneWrapper* wrapper, float finalPointX, float finalPointY, float bounceX, float bounceY) {
  _wrapper = wrapper;
  _finalPointX = finalPointX;
  _finalPointY = finalPointY;
  _bounceX = bounceX;
  _bounceY = bounceY;
  _progress = 0;
  _currentTime = 0;
}

void BounceAnimator::play() {
  if (playing()) return;
  joinClock();
}

void BounceAnimator::progress(float value) {
  _progress = value;
  if (!_wrapper) return;
  const float k = curve(value);
  _wrapper->x(_finalPointX + k * _bounceX);
  _wrapper->y(_finalPointY + k * _bounceY);
}

void BounceAnimator::advanceTime(float time) {
  if (!playing()) return;
  _currentTime += time;
  const float r = _currentTime / _totalTime;
  if (r < 1) {
    progress(r);
  } else if (_wrapper && _wrapper->currentAnimator() == this) {
    _wrapper->currentAnimator(nullptr);
  } else {
    finish();
  }
}

void BounceAnimator::finish() {
  if (inPool()) return;
  auto self = shared_from_this();
  stop();
  // Must come before reset, which clears the wrapper; the share is 0 here, so the view lands on
  // its final point.
  progress(1);
  if (_wrapper) _wrapper->releaseAnimator(this);
  reset();
  toPool();
}

void BounceAnimator::reset() {
  _wrapper = nullptr;
  _progress = 0;
  _currentTime = 0;
}

}  // namespace vantrel::graphics::wrapperAnimators
