#pragma once
// A climber leaving the board through its exit (with a penalty it flies to
// the moves counter as a star), and the computer opponent's bonus rockets.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/geom/Point.h"
#include "vantrel/graphics/effects/StoneEffectBase.h"

namespace lumen::display {
class DisplayObject;
}
namespace lumen::text {
class TextField;
}
namespace tween {
class TweenTimeline;
}
namespace tween::core {
class Animation;
}
namespace vantrel::game {
class Direction;
class GameCell;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::stonesComponents {
class ClimbData;
}
namespace vantrel::graphics::wrapperAnimators {
class BezierAnimator;
}

namespace vantrel::graphics::effects {

class EffectClimbFlyExplosion : public StoneEffectBase {
 public:
  using DisplayPtr = std::shared_ptr<lumen::display::DisplayObject>;
  using AnimationPtr = std::shared_ptr<tween::core::Animation>;
  static constexpr std::uint32_t PULSE_COLOR = 0xFF5252;

  EffectClimbFlyExplosion();
  ~EffectClimbFlyExplosion() override;

  void preprocessing() override;
  // The moves panel's star target, global.
  virtual foundation::geom::Point getTargetPoint() const;
  virtual void addAnimationsToTimeline(const AnimationPtr& tween, float duration, const game::GameStone& stone,
                                       const DisplayPtr& target);
  virtual void onDelayedExplosion(const std::string& clipId, const foundation::geom::Point& from,
                                  const foundation::geom::Point& to);
  // The exit's clip once per exit; its seconds (0 when none shows).
  virtual float showClimbExplosion(const game::GameCell& cell, const game::GameStone& stone);
  virtual std::string climdDestroyAssetId(const game::GameStone& stone, const game::Direction* direction) const;
  virtual AnimationPtr textTween(int penalti);
  virtual AnimationPtr textPulseTween(int penalti);
  virtual AnimationPtr moveEffectTween(const DisplayPtr& target);
  virtual void onStartTextPulseTween(int penalti);
  virtual void completeTextPulseTween();
  virtual void onStartTween(const DisplayPtr& object);
  virtual void completeTween(const DisplayPtr& object);
  virtual void starEffect();
  virtual void completeTimeLine();
  // The floating penalty text ("-2").
  virtual DisplayPtr createPenaltyText(int penalti);

  int count() const { return _count; }
  const std::shared_ptr<tween::TweenTimeline>& timeLine() const { return _timeLine; }

 protected:
  lumen::display::DisplayObjectContainer* accrualLayer() const;
  // Moves the object along the knots over seconds; kept until it ends.
  AnimationPtr pathTween(const DisplayPtr& object, const std::vector<foundation::geom::Point>& knots, float seconds,
                         const void* ease, float alpha);

  static std::uint32_t _color;
  int _count = 0;
  std::shared_ptr<tween::TweenTimeline> _timeLine;
  foundation::geom::Point _point;
  lumen::text::TextField* _text = nullptr;
  lumen::display::DisplayObject* _textContainer = nullptr;
  // The exits whose clip played: the model's record is only read.
  std::vector<std::weak_ptr<game::stonesComponents::ClimbData>> _shownExits;
  std::vector<std::shared_ptr<wrapperAnimators::BezierAnimator>> _paths;
};

class EffectBossAIBonus : public StoneEffectBase {
 public:
  static constexpr double TWEEN_DURATION = 0.9;

  float getChildExplodeDelay(const game::Explosion&, const game::Explosion&) const override {
    return static_cast<float>(TWEEN_DURATION);
  }
  void preprocessing() override;
  virtual std::shared_ptr<lumen::display::DisplayObject> getEffect();
  virtual void startFly(const std::shared_ptr<lumen::display::DisplayObject>& effect,
                        const std::shared_ptr<game::GameStone>& stone);
  virtual void onFlyComplete(const std::shared_ptr<game::GameStone>& stone);
  // Where the rockets leave from, global.
  virtual foundation::geom::Point getStartPoint() const;
  foundation::geom::Point startPoint() const { return getStartPoint(); }
};

}  // namespace vantrel::graphics::effects
