#pragma once
#include <memory>

#include "display/animation/IAnimatable.h"
#include "foundation/Object.h"
#include "vantrel/graphics/tweens/ClipFlight.h"
#include "vantrel/graphics/tweens/ITweenFireball.h"

namespace lumen::animation {
class Juggler;
}
namespace tween {
class TweenVars;
}
namespace tween::core {
class Animation;
}
namespace tween::easing {
class Ease;
}
namespace vantrel::graphics::pools {
class EffectAnimation;
}
namespace vantrel::graphics::wrapperAnimators {
class BezierAnimator;
class BezierAnimatorUpdateble;
}  // namespace vantrel::graphics::wrapperAnimators

namespace vantrel::graphics::tweens {

// A clip that waits at its start, then flies a curve with a random bulge to
// its end point, changing scale. Given a target to follow, the end point is
// read from the target every frame and the curve re-aimed whenever it moved
// (a stone that is still falling). Subclasses fix times and offsets.
class TweenFollowingBase : public foundation::Object, public lumen::animation::IAnimatable, public ITweenFireball {
 public:
  // The target is watched, never owned: a view that goes mid-flight leaves
  // the end point where it was last seen.
  explicit TweenFollowingBase(std::shared_ptr<lumen::display::DisplayObject> targetToFollow = nullptr);
  ~TweenFollowingBase() override;

  void advanceTime(float time) override;
  void start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
             const foundation::geom::Point& pointTo, const std::any& tweenData = {}) override;
  virtual void startDelayed();
  virtual void setPointTo(const foundation::geom::Point& pointTo);
  virtual void completeCallback();
  virtual void createAnimator(const foundation::geom::Point& control, std::shared_ptr<tween::TweenVars> settings);
  virtual void startTween(std::shared_ptr<tween::TweenVars> settings);
  virtual void update();
  virtual void updatePointTo();
  virtual void clear();
  virtual void clearFollowing();
  void destroy() override { clear(); }
  std::shared_ptr<lumen::display::DisplayObject> gfx() const override;
  float duration() const override { return _duration; }

  const foundation::geom::Point& pointTo() const { return _pointTo; }
  bool isStarted() const { return _isStarted; }
  bool isFollowing() const { return _isFollowing; }

  float startScale = 1;

 protected:
  // The followed target, or none when it is gone or there is none.
  std::shared_ptr<lumen::display::DisplayObject> followed() const { return _targetToFollow.lock(); }
  // Runs a later leg's animation; the flight lives until it ends.
  void runLeg(std::shared_ptr<tween::core::Animation> animation) { _leg = animation; }
  void killLeg();
  // The second leg of the square flights: along p1, control, p2, then clear.
  void flyAway(const foundation::geom::Point& p1, const foundation::geom::Point& control,
               const foundation::geom::Point& p2, float duration, const tween::easing::Ease* ease);
  // The x of a stage position in the clip's parent (as is without a parent).
  float stageXInParent(float stageX) const;
  // The stage's width, 0 without a display list.
  static float stageWidth();

  std::shared_ptr<pools::EffectAnimation> _gfx;
  float _endScale = 0.8f;
  float _duration = 0;
  foundation::geom::Point _pointFrom;
  foundation::geom::Point _pointTo;
  bool _isStarted = false;
  float _waitTime = 0;
  float _totalPlayingTime = 0;
  std::weak_ptr<lumen::display::DisplayObject> _targetToFollow;
  bool _isFollowing = false;
  float _pX = 0;
  float _pY = 0;
  std::shared_ptr<wrapperAnimators::BezierAnimatorUpdateble> _animatorUpdatable;
  std::shared_ptr<wrapperAnimators::BezierAnimator> _animator;
  std::shared_ptr<wrapperAnimators::BezierAnimator> _awayAnimator;

 private:
  lumen::animation::Juggler* _juggler = nullptr;
  flight::ClipGuard _guard;
  // While in the juggler, which holds it only by address.
  std::shared_ptr<TweenFollowingBase> _selfWhileFollowing;
  std::weak_ptr<tween::core::Animation> _pending;
  std::weak_ptr<tween::core::Animation> _leg;
};

}  // namespace vantrel::graphics::tweens
