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

// A beam from one point to the other: the clip stays where it starts,
// stretched to the distance and turned towards the end, and is ended 0.2 s
// before its animation would end.
class TweenFlash : public foundation::Object, public ITweenFireball {
 public:
  // Length of the beam drawing at scale 1.
  static constexpr float GRAPHIC_WIDTH = 280;
  static constexpr float END_EARLY = 0.2f;

  TweenFlash();
  ~TweenFlash() override;

  void start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
             const foundation::geom::Point& pointTo, const std::any& tweenData = {}) override;
  std::shared_ptr<lumen::display::DisplayObject> gfx() const override;
  virtual void show();
  virtual void clear();
  void destroy() override { clear(); }
  float duration() const override { return _duration; }

 protected:
  std::shared_ptr<pools::EffectAnimation> _gfx;
  float _duration = 0;

 private:
  flight::ClipGuard _guard;
  std::weak_ptr<tween::core::Animation> _end;
};

}  // namespace vantrel::graphics::tweens
