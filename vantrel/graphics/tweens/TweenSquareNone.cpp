/*
 * Sends a square to a point shifted by DELTA_POINT, then straight on along a second curve that
 * leaves the stage. The shift is applied in start() for a fixed end and in updatePointTo() for a
 * followed one, never in both for the value flown to. completeCallback() ends the following before
 * animation2() builds the exit from _pointTo.
 */
#include "vantrel/graphics/tweens/TweenSquareNone.h"

#include <cmath>

#include "display/display/DisplayObject.h"
#include "display/tween/easing/Power1.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/wrapperAnimators/BezierAnimator.h"

namespace vantrel::graphics::tweens {

TweenSquareNone::TweenSquareNone(std::shared_ptr<lumen::display::DisplayObject> targetToFollow)
    : TweenSquare(std::move(targetToFollow), 0.8f, DURATION) {}

void TweenSquareNone::start(std::shared_ptr<lumen::display::DisplayObject> target,
                            const foundation::geom::Point& pointFrom, const foundation::geom::Point& pointTo,
                            const std::any& tweenData) {
  foundation::geom::Point to = pointTo;
  if (!_isFollowing) to.offset(DELTA_POINT.x, DELTA_POINT.y);
  TweenSquare::start(std::move(target), pointFrom, to, tweenData);
}

void TweenSquareNone::startDelayed() {
  if (_isFollowing) updatePointTo();
  TweenSquare::startDelayed();
}

void TweenSquareNone::updatePointTo() {
  // Keeps the previous end when the target no longer exists.
  if (auto target = followed()) _pointTo.setTo(target->x() + DELTA_POINT.x, target->y() + DELTA_POINT.y);
}

void TweenSquareNone::completeCallback() {
  clearFollowing();
  animation2();
}

void TweenSquareNone::animation2() {
  if (!_gfx) return;
  const foundation::geom::Point p1 = _pointTo;
  // Out to the left only for a clear move to the left.
  const bool left = _pointTo.x < _pointFrom.x && std::fabs(_pointTo.x - _pointFrom.x) >= 60;
  const foundation::geom::Point p2(stageXInParent(left ? -60.f : stageWidth() + 60), _pointTo.y - 120);
  // 70% along the line, then 130 off y: from (300, 400) to (800, 280) it is (650, 186).
  const foundation::geom::Point control(p1.x + (p2.x - p1.x) * 0.7f, p1.y + (p2.y - p1.y) * 0.7f - 130);
  const wrapperAnimators::BezierAnimator::Points points{p1, control, p2};
  // With a null object the animator only measures the curve and moves nothing.
  const float length = wrapperAnimators::BezierAnimator(nullptr, &points).totalLength();
  // The time grows with the length, so near and far exits have a like pace; a length of 500 takes
  // 2 s.
  flyAway(p1, control, p2, length * PIXEL, tween::easing::Power1::easeOut);
}

}  // namespace vantrel::graphics::tweens
