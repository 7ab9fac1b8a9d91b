#pragma once
#include <memory>

#include "foundation/Object.h"
#include "vantrel/graphics/tweens/ClipFlight.h"
#include "vantrel/graphics/tweens/ITweenFireball.h"

namespace tween::core {
class Animation;
}
namespace vantrel::game::data {
class ChestExplostionData;
}
namespace vantrel::graphics::pools {
class EffectAnimation;
}
namespace vantrel::graphics::wrapperAnimators {
class BezierAnimator;
}

namespace vantrel::graphics::tweens {

// An item flying out of its chest: hidden while the chest opens, then shown
// at its slot in the chest and flown along a curve to its cell, growing.
class TweenChest : public foundation::Object, public ITweenFireball {
 public:
  static constexpr float DURATION = 1.5f;
  static constexpr float WAIT = 0.6f;
  static constexpr float SCALE_FROM = 0.5f;
  static constexpr float SCALE_TO = 0.9f;
  static constexpr float SHIFTS_X[] = {-10, 0, 10};

  TweenChest();
  ~TweenChest() override;

  // tweenData: the item's std::shared_ptr<ChestExplostionData> (none: no slot offset).
  void start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
             const foundation::geom::Point& pointTo, const std::any& tweenData = {}) override;
  virtual void continueAnimation();
  std::shared_ptr<lumen::display::DisplayObject> gfx() const override;
  virtual void clear();
  void destroy() override { clear(); }
  float duration() const override { return _duration; }

  // The sideways shift of item index; items past the table share its last entry.
  static float shiftX(int index);

 protected:
  std::shared_ptr<pools::EffectAnimation> _gfx;
  float _duration = 0;
  std::shared_ptr<game::data::ChestExplostionData> _data;
  foundation::geom::Point _pointFrom;
  foundation::geom::Point _pointTo;

 private:
  flight::ClipGuard _guard;
  std::shared_ptr<wrapperAnimators::BezierAnimator> _animator;
  std::weak_ptr<tween::core::Animation> _running;
};

}  // namespace vantrel::graphics::tweens
