#pragma once
#include "vantrel/graphics/tweens/TweenFollowingBase.h"

namespace vantrel::graphics::tweens {

// A square's flight to the stone it hits (followed when given) or to a point.
class TweenSquare : public TweenFollowingBase {
 public:
  static constexpr float DURATION = 1.7f;
  static constexpr float WAIT = 0.3f;

  explicit TweenSquare(std::shared_ptr<lumen::display::DisplayObject> targetToFollow, float endScale = 0.8f,
                       float duration = DURATION);
};

}  // namespace vantrel::graphics::tweens
