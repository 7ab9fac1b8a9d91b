#pragma once
// The ice cream: a big ball rolling away from its swap partner, a small
// ball along one line when combined with a bonus, and a wave of balls over
// the whole board with a super stone or the lollipop. The child delays are
// rules of play; the balls, pushes and hidden clips are only shown.
#include <memory>
#include <string>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/geom/Point.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/graphics/effects/StoneEffectBase.h"
#include "vantrel/graphics/tweens/ClipFlight.h"

namespace tween::core {
class Animation;
}
namespace vantrel::game {
class Direction;
class GameStone;
}  // namespace vantrel::game
namespace vantrel::game::selector {
class Area;
}
namespace vantrel::graphics::hero {
class CharacterController;
}
namespace vantrel::graphics::layers {
class BonusLollipopLayer;
}
namespace vantrel::graphics::tweens {
class TweenLollipop;
}

namespace vantrel::graphics::effects {

// One ball on its way: a pooled clip moved straight at a constant speed,
// faded in at its start (when asked) and out over its last seconds. Its
// `progress` runs from 0 to 1; a clip taken back from under it (its layer
// went) is forgotten.
class IceCreamBall : public foundation::Object {
 public:
  using ClipPtr = std::shared_ptr<pools::EffectAnimation>;
  IceCreamBall(ClipPtr clip, const foundation::geom::Point& from, const foundation::geom::Point& to, float travel,
               float fadeIn, float fadeOut);
  ~IceCreamBall() override;

  // Starts after delay; onStart when it leaves, onEnd when it arrives.
  void start(float delay, foundation::Callback<void()> onStart, foundation::Callback<void()> onEnd);
  float progress() const { return _progress; }
  void progress(float value);
  // Back to its pool, its tween stopped.
  void end();

  const ClipPtr& clip() const { return _clip; }
  float travel() const { return _travel; }
  const foundation::geom::Point& to() const { return _to; }

 private:
  ClipPtr _clip;
  foundation::geom::Point _from;
  foundation::geom::Point _to;
  float _travel;
  float _fadeIn;
  float _fadeOut;
  float _progress = 0;
  tweens::flight::ClipGuard _guard;
  std::weak_ptr<tween::core::Animation> _tween;
};

// What the three ball effects share: the balls they keep until they arrive.
class IceCreamBalls {
 public:
  using BallPtr = std::shared_ptr<IceCreamBall>;
  ~IceCreamBalls();
  // Keeps the ball and starts it; it is dropped when it arrives.
  void launch(const BallPtr& ball, float delay, foundation::Callback<void()> onStart = {});
  const std::vector<BallPtr>& balls() const { return _balls; }

 private:
  void drop(IceCreamBall* ball);
  std::vector<BallPtr> _balls;
};

// Whether a child is pushed aside or hidden: a plain regular stone without
// blockers whose view is shown at level 1.
bool iceCreamCanTouch(const game::Explosion& child, layers::StoneLayer* stoneLayer);
// Whether a child's stone will show its explosion (the model's showView).
bool iceCreamChildShows(const game::Explosion& child);
// Euclidean distance in cells between two stones.
float iceCreamDistance(const game::GameStone& a, const game::GameStone& b);

// The big ball.
class EffectIceCreamRoll : public EffectBaseStones {
 public:
  static constexpr double DELAY_FACTOR = 0.18;
  static constexpr double BALL_FADE_DURATION = 0.3;
  static constexpr int BALL_SIZE = 3;
  static constexpr double PUSH_TIME = 0.27;

  EffectIceCreamRoll();
  float getChildExplodeDelay(const game::Explosion& explosion, const game::Explosion& child) const override;
  void preprocessing() override;
  virtual std::string getIceCreamRollAsset(const game::Direction* direction) const;
  virtual std::shared_ptr<IceCreamBall> createEffect();
  virtual void moveStone(const ExplosionPtr& child);
  virtual void onEffectComplete(IceCreamBall* ball);

  const std::vector<IceCreamBalls::BallPtr>& balls() const { return _balls.balls(); }
  const game::Direction* direction() const { return _direction; }

 protected:
  foundation::geom::Point _p1;
  foundation::geom::Point _p2;
  const game::Direction* _direction = nullptr;
  IceCreamBalls _balls;
};

// The small ball of an ice cream combined with another bonus.
class EffectIceCreamRollBonus : public EffectBaseStones {
 public:
  static constexpr double DELAY_FACTOR = 0.18;
  static constexpr double BALL_FADE_DURATION = 0.3;
  static constexpr int BALL_SIZE = 1;

  EffectIceCreamRollBonus();
  float getChildExplodeDelay(const game::Explosion& explosion, const game::Explosion& child) const override;
  void preprocessing() override;
  virtual std::string getIceCreamRollAsset(const game::Direction* direction) const;
  // The roll's time, worked out once per explosion.
  virtual float calcDuration(const game::Explosion& explosion) const;
  virtual void updateStone(const std::shared_ptr<game::GameStone>& stone);
  virtual void onEffectComplete(IceCreamBall* ball);

  const std::vector<IceCreamBalls::BallPtr>& balls() const { return _balls.balls(); }
  const game::Direction* direction() const { return _direction; }
  const foundation::geom::Point& startPoint() const { return _startPoint; }
  const foundation::geom::Point& endPoint() const { return _endPoint; }

 protected:
  foundation::geom::Point _p1;
  foundation::geom::Point _p2;
  mutable const game::Direction* _direction = nullptr;
  mutable std::shared_ptr<game::GameStone> _startStone;
  mutable std::shared_ptr<game::GameStone> _secondStone;
  mutable foundation::geom::Point _startPoint;
  mutable foundation::geom::Point _endPoint;
  mutable std::weak_ptr<const game::Explosion> _calculatedExplosion;
  mutable const game::Explosion* _calculatedAt = nullptr;
  mutable float _rollDuration = 0;
  IceCreamBalls _balls;
};

// The wave of balls of an ice cream with a super stone.
class EffectIceCreamSuper : public EffectBaseStones {
 public:
  static constexpr double START_DELAY = 1.5;
  static constexpr double DELAY_FACTOR = 0.18;
  static constexpr double BALL_DELAY = 0.54;
  static constexpr double BALL_DIRECTION_DELAY = 0.95;
  static constexpr double BALL_FADE_DURATION = 0.3;
  static constexpr int BALL_SIZE = 3;
  static constexpr float HERO_OUT = 1.1f;

  EffectIceCreamSuper();
  ~EffectIceCreamSuper() override;

  float getChildExplodeDelay(const game::Explosion& explosion, const game::Explosion& child) const override;
  void preprocessing() override;
  virtual void updatePoints() const;
  virtual void showCommonEffect();
  virtual void delayedShowCommonEffect();
  virtual float startEffectDelay() const { return static_cast<float>(START_DELAY); }
  virtual void onCatEffectComplete();
  virtual void delayHide(const ExplosionPtr& child);
  virtual void hideStoneExplosion(const ExplosionPtr& child);
  virtual void playSoundOnStart();
  virtual std::string getIceCreamRollAsset(const game::Direction* direction) const;
  virtual std::shared_ptr<IceCreamBall> createEffect(const foundation::geom::Point& startPoint,
                                                     const foundation::geom::Point& endPoint,
                                                     const game::Direction* direction, float delay);
  virtual void onEffectStart(IceCreamBall* ball);
  virtual void onEffectComplete(IceCreamBall* ball);
  // The hero leaves before the double clip and comes back after it; the
  // seconds to wait (0 without a character, as on a boss level).
  virtual float characterOut();
  virtual float characterIn();

  // The start cells of the upward and the leftward balls for an area.
  static void initPoints(const game::selector::Area& area);
  static float getChildDelayStatic(const game::Explosion& explosion, const game::Explosion& child,
                                   const game::selector::Area& area);
  // The first child listed on the child's cell belongs to the upward ball.
  static bool isFirstDamage(const game::Explosion& explosion, const game::Explosion& child);
  static const std::vector<foundation::geom::Point>& horizontalPoints() { return _horizontalPoints; }
  static const std::vector<foundation::geom::Point>& verticalPoints() { return _verticalPoints; }
  static int pointsDX() { return _pointsDX; }
  static int pointsDY() { return _pointsDY; }

  const std::vector<IceCreamBalls::BallPtr>& balls() const { return _balls.balls(); }
  const std::shared_ptr<lumen::display::DisplayObject>& catClip() const { return _catClip; }

  // Injected (optional).
  hero::CharacterController* _characterController = nullptr;

  INJECT_DECLARE();

 protected:
  const game::selector::Area* activeArea() const;

  int _overStoneEffectsOnTop = 0;
  std::shared_ptr<lumen::display::DisplayObject> _catClip;
  mutable bool pointsUpdated = false;
  IceCreamBalls _balls;

  static std::vector<foundation::geom::Point> _horizontalPoints;
  static std::vector<foundation::geom::Point> _verticalPoints;
  static foundation::geom::Point _tempPoint;
  static int _pointsDX;
  static int _pointsDY;
  // The bounds the points were made for: another area makes them again.
  static int _pointsArea[4];
};

// The lollipop used on an ice cream: the lollipop rises and flashes at the
// ice cream, then the same wave of balls.
class EffectLollipopIceCream : public EffectIceCreamSuper {
 public:
  static constexpr float LOLLIPOP_TIME = 2.2f;

  EffectLollipopIceCream();
  ~EffectLollipopIceCream() override;

  float getEffectDuration(const game::Explosion&) const override { return LOLLIPOP_TIME; }
  void preprocessing() override;
  void showCommonEffect() override;
  float startEffectDelay() const override { return 0; }
  void playSoundOnStart() override {}
  std::shared_ptr<IceCreamBall> createEffect(const foundation::geom::Point& startPoint,
                                             const foundation::geom::Point& endPoint, const game::Direction* direction,
                                             float delay) override;
  virtual void showExplosionEffect(const ExplosionPtr& explosion);
  virtual void explosionCallback(const ExplosionPtr& explosion);
  virtual foundation::geom::Point getPivot() const;
  virtual std::string getLayer() const { return "15"; }

  INJECT_DECLARE();

 protected:
  layers::BonusLollipopLayer* _lollipopLayer = nullptr;
  std::shared_ptr<tweens::TweenLollipop> tweenLollipop;
  std::string _color;
  float _riseX = 0;
};

// The lollipop booster's own explosion: on an ice cream its children get
// the wave's delays.
class EffectLollipopDelays : public EffectBaseStones {
 public:
  float getChildExplodeDelay(const game::Explosion& explosion, const game::Explosion& child) const override;
};

}  // namespace vantrel::graphics::effects
