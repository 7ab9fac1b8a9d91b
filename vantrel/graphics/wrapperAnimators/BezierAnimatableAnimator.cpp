/*
 * Drives a spline by elapsed time instead of a tween. start() builds the curve, derives the time
 * of one pass from its length and places the object; advanceTime() then adds each frame's time and
 * places it again. A _totalTime of 0 marks a path that cannot be run.
 */
#include "vantrel/graphics/wrapperAnimators/BezierAnimatableAnimator.h"

#include <cmath>
#include <numbers>

namespace vantrel::graphics::wrapperAnimators {

BezierAnimatableAnimator::BezierAnimatableAnimator(lumen::display::DisplayObject* object, const WavePathData& data,
                                                   double timePerPixel)
    : BezierAnimatableAnimator(object, data, timePerPixel, true) {
  // Virtual calls made here reach only this class's versions, which is why subclasses use the
  // deferred constructor and call start() themselves.
  start();
}

BezierAnimatableAnimator::BezierAnimatableAnimator(lumen::display::DisplayObject* object, const WavePathData& data,
                                                   double timePerPixel, bool /*deferStart*/)
    : BezierAnimator(object), _data(data), _timePerPixel(timePerPixel) {}

BezierAnimatableAnimator::~BezierAnimatableAnimator() = default;

void BezierAnimatableAnimator::start() {
  const Points points = getListPonts(_data);
  // A spline needs two knots; a shorter path leaves the object alone.
  if (points.size() < 2) return;
  initFromPoints(points);
  afterSplines();
  // The object's own rotation points back along the path.
  alignRotation(true, std::numbers::pi_v<float>);
  // Needs the length from initFromPoints(), and getStartTime() below needs this total.
  _totalTime = totalLength() * _timePerPixel;
  _currentTime = getStartTime();
  progress(getProgress(_currentTime));
}

BezierAnimator::Points BezierAnimatableAnimator::getListPonts(const WavePathData& data) const {
  Points points;
  for (const auto& item : data.path) points.push_back(item.point);
  return points;
}

double BezierAnimatableAnimator::getStartTime() const {
  // With 4 items, index 1 and a pass of 8 s, the start is at 2 s.
  return _data.path.empty() ? 0 : _totalTime * _data.index / static_cast<double>(_data.path.size());
}

float BezierAnimatableAnimator::getProgress(double time) const {
  if (!(_totalTime > 0)) return 0;
  // The remainder wraps the time into one pass: 9 s of an 8 s pass gives 0.125.
  return static_cast<float>(std::fmod(time, _totalTime) / _totalTime);
}

void BezierAnimatableAnimator::advanceTime(float time) {
  if (!(_totalTime > 0)) return;
  // Left to grow past _totalTime, as getProgress() does the wrapping.
  _currentTime += time;
  progress(getProgress(_currentTime));
}

}  // namespace vantrel::graphics::wrapperAnimators
