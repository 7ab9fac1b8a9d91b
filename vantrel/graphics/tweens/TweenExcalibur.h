#pragma once
#include <memory>

#include "foundation/Object.h"
#include "vantrel/graphics/tweens/ITweenFireball.h"

namespace tween::core {
class Animation;
}
namespace vantrel::loader {
class RigAnimationClip;
}

namespace vantrel::graphics::tweens {

// The wand's sword moved from one point to the other over the length of its
// skeletal animation, with the ease given as the datum.
class TweenExcalibur : public foundation::Object, public ITweenFireball {
 public:
  TweenExcalibur();
  ~TweenExcalibur() override;

  // tweenData: a const tween::easing::Ease* (none: the engine's default ease).
  void start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
             const foundation::geom::Point& pointTo, const std::any& tweenData = {}) override;
  // Only while clearOnComlete: the clip leaves its parent and is destroyed.
  virtual void clear();
  // Stops the clip's tweens, then clear.
  void destroy() override;
  std::shared_ptr<lumen::display::DisplayObject> gfx() const override;
  float duration() const override { return static_cast<float>(_duration); }

  // False for a leg whose clip must stay where it arrives.
  bool clearOnComlete = true;

 protected:
  double _duration = 0;
  std::shared_ptr<loader::RigAnimationClip> _gfx;
  // Never set.
  bool _flip = false;

 private:
  std::weak_ptr<tween::core::Animation> _flight;
};

}  // namespace vantrel::graphics::tweens
