/*
 * Sets up TweenFollowingBase with a null target to follow, then fills in its timing and scale.
 */
#include "vantrel/graphics/tweens/TweenSquareBase.h"

namespace vantrel::graphics::tweens {

TweenSquareBase::TweenSquareBase(float endScale, float duration) : TweenFollowingBase(nullptr) {
  _endScale = endScale;
  _duration = duration;
  _waitTime = WAIT;
}

}  // namespace vantrel::graphics::tweens
