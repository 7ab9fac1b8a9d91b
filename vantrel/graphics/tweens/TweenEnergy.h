#pragma once
#include "vantrel/graphics/tweens/TweenFollowingBase.h"

namespace vantrel::graphics::tweens {

// An energy spark flying into the stone that receives it, at an offset
// from the stone, wherever the stone falls meanwhile.
class TweenEnergy : public TweenFollowingBase {
 public:
  static constexpr float DURATION = 1.7f;
  static constexpr float WAIT = 0.3f;

  explicit TweenEnergy(std::shared_ptr<lumen::display::DisplayObject> targetToFollow, float endScale = 0.8f);

  // pointTo is the offset from the followed target.
  void start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
             const foundation::geom::Point& pointTo, const std::any& tweenData = {}) override;
  void startDelayed() override;
  void updatePointTo() override;

 protected:
  foundation::geom::Point _pointToDiff;
};

}  // namespace vantrel::graphics::tweens
