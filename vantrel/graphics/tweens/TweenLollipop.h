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

// The lollipop: fades in on its way to the point, waits there while it
// opens and strikes, then goes back and is destroyed. It reports the time
// until it starts back (2.5 s); it is on screen for 2.8 s.
class TweenLollipop : public foundation::Object, public ITweenFireball {
 public:
  // The lollipop effect's times.
  static constexpr double OPEN_TIME = 0.4;
  static constexpr double EXPLODE_DELAY = 1.2;
  static constexpr double EXPLODE_TIME = 0.6;
  static constexpr double PAUSE_BEFORE_BACK = 0.3;
  static constexpr double BACK_TIME = 0.3;
  static constexpr float FADED_ALPHA = 0.1f;

  TweenLollipop();
  ~TweenLollipop() override;

  void start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
             const foundation::geom::Point& pointTo, const std::any& tweenData = {}) override;
  virtual void opened();
  virtual void close();
  std::shared_ptr<lumen::display::DisplayObject> gfx() const override;
  virtual void clear();
  void destroy() override { clear(); }
  float duration() const override { return static_cast<float>(_duration); }
  // Mirrored horizontally; set before start.
  void flip(bool value) { _flip = value; }

 protected:
  double _duration = 0;
  std::shared_ptr<loader::RigAnimationClip> _gfx;
  bool _flip = false;
  foundation::geom::Point _pointFrom;

 private:
  void run(std::shared_ptr<tween::core::Animation> animation) { _running = animation; }
  std::weak_ptr<tween::core::Animation> _running;
};

}  // namespace vantrel::graphics::tweens
