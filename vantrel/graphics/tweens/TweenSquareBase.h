#pragma once
#include "vantrel/graphics/tweens/TweenFollowingBase.h"

namespace vantrel::graphics::tweens {

// The same curved flight to a fixed point: start boosters, keys.
class TweenSquareBase : public TweenFollowingBase {
 public:
  static constexpr float DURATION = 1.7f;
  static constexpr float WAIT = 0.3f;

  explicit TweenSquareBase(float endScale = 0.8f, float duration = DURATION);
};

}  // namespace vantrel::graphics::tweens
