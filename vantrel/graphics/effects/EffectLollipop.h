#pragma once
#include <memory>
#include <string>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/graphics/effects/StoneEffectBase.h"

namespace vantrel::graphics::layers {
class BonusLollipopLayer;
}
namespace vantrel::graphics::tweens {
class TweenLollipop;
}

namespace vantrel::graphics::effects {

// The lollipop booster: a lollipop rises from the board's bottom edge on the
// side away from the chosen stone and flashes from its head to that stone
// and to each stone its explosion hits.
class EffectLollipop : public StoneEffectBase {
 public:
  static constexpr float DELAY_OPEN = 0.4f;
  static constexpr float DELAY_EXPLODE = 1.2f;
  static constexpr float TIME_EXPLODE = 0.6f;
  static constexpr float PAUSE_BACK = 0.3f;
  static constexpr float DELAY_BACK = 0.3f;
  static constexpr const char* CLIP = "BoosterLollipopAnimation";
  static constexpr const char* HEAD_BONE = "15";

  EffectLollipop();
  ~EffectLollipop() override;

  void preprocessing() override;
  virtual void showExplosionEffect(const ExplosionPtr& explosion);
  virtual void processExplostion(const ExplosionPtr& explosion, const foundation::geom::Point& point);
  // The stone's regular colour, else blue.
  virtual std::string clipName(const game::Explosion& explosion) const;
  virtual void createExplosionCallback(const ExplosionPtr& explosion);
  // The head of the lollipop in the lollipop layer's coordinates.
  virtual foundation::geom::Point getPivot() const;
  virtual std::string getLayer() const { return HEAD_BONE; }

  // Where it rose last: x and whether it was mirrored (tests).
  float riseX() const { return _riseX; }
  bool mirrored() const { return _mirrored; }

  INJECT_DECLARE();

 protected:
  layers::BonusLollipopLayer* _lollipopLayer = nullptr;
  std::shared_ptr<tweens::TweenLollipop> tweenLollipop;
  std::string _color;
  float _riseX = 0;
  bool _mirrored = false;
};

// The lollipop on a super: one flash to the super, then its double burst.
class EffectLollipopSuper : public EffectLollipop {
 public:
  static constexpr float DELAY_SUPER = 1.8f;
  float getEffectDuration(const game::Explosion&) const override { return _duration + DELAY_SUPER; }
  void showExplosionEffect(const ExplosionPtr& explosion) override;
  virtual void explosionCallback(const ExplosionPtr& explosion);

  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::effects
