/*
 * Adds an exit leg to TweenSquare by overriding its start, aiming and completion steps.
 */
#pragma once
#include "vantrel/graphics/tweens/TweenSquare.h"

namespace vantrel::graphics::tweens {

// A square's flight to a stone it hits, then off the screen on a rising curve.
class TweenSquareNone : public TweenSquare {
 public:
  static constexpr float PAUSE = 0.2f;
  // Seconds per unit of estimated curve length in the exit leg.
  static constexpr float PIXEL = 0.004f;
  // Added to the end point, so the square stops 30 short of the target's own y.
  static constexpr foundation::geom::Point DELTA_POINT{0, -30};
  static constexpr float MIN_DISTANCE = 5;
  static constexpr float MIN_GLOBAL_Y = 35;

  explicit TweenSquareNone(std::shared_ptr<lumen::display::DisplayObject> targetToFollow);

  // A fixed figure, while the real exit time varies with the length of its curve.
  static float getDuration() { return 2.2f; }
  static float getAnimationDuration() { return 2.f; }

  void start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
             const foundation::geom::Point& pointTo, const std::any& tweenData = {}) override;
  void startDelayed() override;
  void updatePointTo() override;
  void completeCallback() override;
  virtual void animation2();
};

}  // namespace vantrel::graphics::tweens
