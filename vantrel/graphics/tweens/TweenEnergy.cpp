/*
 * Turns the base flight's end point into an offset from the followed target, and fixes its times
 * at 1.7 s in all with 0.3 s of waiting.
 */
#include "vantrel/graphics/tweens/TweenEnergy.h"

#include "display/display/DisplayObject.h"

namespace vantrel::graphics::tweens {

TweenEnergy::TweenEnergy(std::shared_ptr<lumen::display::DisplayObject> targetToFollow, float endScale)
    : TweenFollowingBase(std::move(targetToFollow)) {
  _endScale = endScale;
  _duration = DURATION;
  _waitTime = WAIT;
}

void TweenEnergy::start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
                        const foundation::geom::Point& pointTo, const std::any& tweenData) {
  // Must be stored before the base start, which calls updatePointTo through setPointTo when
  // following and reads this offset there.
  _pointToDiff = pointTo;
  TweenFollowingBase::start(std::move(target), pointFrom, pointTo, tweenData);
  _pointTo.setTo(0, 0);
}

void TweenEnergy::startDelayed() {
  // The end is read again as the wait ends, before the base builds the curve from it.
  updatePointTo();
  TweenFollowingBase::startDelayed();
}

void TweenEnergy::updatePointTo() {
  // A target at (120, 300) with offset (5, -10) gives (125, 290).
  if (auto target = followed()) _pointTo.setTo(target->x() + _pointToDiff.x, target->y() + _pointToDiff.y);
}

}  // namespace vantrel::graphics::tweens
