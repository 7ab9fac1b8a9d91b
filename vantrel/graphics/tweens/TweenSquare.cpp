/*
 * Passes the followed target to TweenFollowingBase, then sets the inherited timing and scale in
 * the body, since an initializer list cannot name base members.
 */
#include "vantrel/graphics/tweens/TweenSquare.h"

namespace vantrel::graphics::tweens {

TweenSquare::TweenSquare(std::shared_ptr<lumen::display::DisplayObject> targetToFollow, float endScale, float duration)
    : TweenFollowingBase(std::move(targetToFollow)) {
  _endScale = endScale;
  _duration = duration;
  _waitTime = WAIT;
}

}  // namespace vantrel::graphics::tweens
