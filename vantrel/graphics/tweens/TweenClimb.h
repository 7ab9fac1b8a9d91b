/*
 * Declares a flight whose time follows from its distance, so duration() means something only after
 * start. The object does not own its running animation: the animation's callback owns the object
 * until arrival or clear.
 */
#pragma once
#include <memory>

#include "foundation/Object.h"
#include "vantrel/graphics/tweens/ClipFlight.h"
#include "vantrel/graphics/tweens/ITweenFireball.h"

namespace tween::core {
class Animation;
}
namespace vantrel::graphics::pools {
class EffectAnimation;
}

namespace vantrel::graphics::tweens {

// A climber moved straight to its point at DURATION a unit: no scale, no turn.
class TweenClimb : public foundation::Object, public ITweenFireball {
 public:
  // Seconds for one unit of distance, not a whole flight's time.
  static constexpr double DURATION = 0.003;

  TweenClimb();
  ~TweenClimb() override;

  void start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
             const foundation::geom::Point& pointTo, const std::any& tweenData = {}) override;
  std::shared_ptr<lumen::display::DisplayObject> gfx() const override;
  virtual void clear();
  void destroy() override { clear(); }
  float duration() const override { return static_cast<float>(_duration); }

 protected:
  std::shared_ptr<pools::EffectAnimation> _gfx;
  // Kept as double for the product with DURATION and narrowed to float for callers and the tween.
  double _duration = 0;

 private:
  flight::ClipGuard _guard;
  // Weak, because the animation's callback holds this object strongly and a strong handle back
  // would close a cycle.
  std::weak_ptr<tween::core::Animation> _flight;
};

}  // namespace vantrel::graphics::tweens
