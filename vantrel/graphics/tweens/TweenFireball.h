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

// A clip flown straight from one point to another, turned along its way
// and stretched as it goes (0.2 → 1.2 wide, 0.2 → 1 high).
class TweenFireball : public foundation::Object, public ITweenFireball {
 public:
  // Seconds per board unit of distance.
  static constexpr float DURATION = 0.003f;

  // duration 0: the flight takes distance × DURATION.
  explicit TweenFireball(float duration = 0);
  ~TweenFireball() override;

  void start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
             const foundation::geom::Point& pointTo, const std::any& tweenData = {}) override;
  std::shared_ptr<lumen::display::DisplayObject> gfx() const override;
  virtual void clear();
  void destroy() override { clear(); }
  float duration() const override { return _duration; }

 protected:
  std::shared_ptr<pools::EffectAnimation> _gfx;
  float _duration = 0;


 private:
  flight::ClipGuard _guard;
  std::weak_ptr<tween::core::Animation> _flight;
};

}  // namespace vantrel::graphics::tweens
