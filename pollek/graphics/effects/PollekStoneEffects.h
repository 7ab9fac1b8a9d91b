#pragma once
#include <memory>
#include <string>

#include "foundation/geom/Point.h"
#include "vantrel/graphics/effects/ClimbAndBossFlights.h"
#include "vantrel/graphics/effects/EffectTriger.h"
#include "vantrel/graphics/effects/PrepeareEffectBase.h"
#include "vantrel/graphics/effects/StoneEffectBase.h"

namespace vantrel::graphics::tweens {
class TweenExcalibur;
}
namespace vantrel::graphics::pools {
class EffectAnimation;
}

namespace pollek::graphics::effects {

using vantrel::graphics::effects::StoneEffectBase;

// A super stone's own burst: the destroy clip in the colour it takes.
class EffectSuperFlash : public StoneEffectBase {
 public:
  static constexpr float DELAY = 0.26f;

  EffectSuperFlash();
  void preprocessing() override;
  // The first reached stone's colour, else the super's own, else red.
  virtual std::string clipName() const;
};

// A stone reached by a super stone's lightning.
class EffectSuperChildFlash : public StoneEffectBase {
 public:
  static constexpr float DURATION = 1.3f;

  float getEffectDuration(const vantrel::game::Explosion&) const override { return DURATION; }
  void preprocessing() override;
  // The lightning leaves from the super, not from the reached stone.
  foundation::geom::Point getExplosionPoint(const vantrel::game::Explosion& explosion) const override;
  virtual std::string clipName() const;
  virtual void explosionCallback(const ExplosionPtr& explosion);
};

// Two super stones swapped together.
class EffectSuperSuperPollek : public StoneEffectBase {
 public:
  static constexpr double DELAY_FACTOR = 0.1;

  float getChildExplodeDelay(const vantrel::game::Explosion& explosion,
                             const vantrel::game::Explosion& child) const override;
  void preprocessing() override;
};

// The trigger's flash beams to its platforms instead of fireballs.
class EffectTrigerFlash : public vantrel::graphics::effects::EffectTriger {
 public:
  float showClip(const vantrel::game::Explosion& explosion, const foundation::geom::Point& from,
                 const foundation::geom::Point& to) override;
};

class PollekEffectEnergy : public StoneEffectBase {
 public:
  void preprocessing() override;
};

// A moving stone charged by an energy stone.
class PollekEffectEnergyChild : public StoneEffectBase {
 public:
  static const foundation::geom::Point ADD_POINT;
  static constexpr float DELAY = 0.45f;
  static constexpr float FLIGHT = 1.7f;

  float getEffectDuration(const vantrel::game::Explosion&) const override { return FLIGHT - DELAY; }
  void preprocessing() override;
  // The parent stone's cell centre, never a merged pair's midpoint.
  foundation::geom::Point getExplosionPoint(const vantrel::game::Explosion& explosion) const override;
  virtual void showBling(const ExplosionPtr& explosion);
  virtual std::string clipName() const;
};

// The sword booster: the blade comes down diagonally onto the cell and
// leaves straight down.
class PollekEffectExcalibur : public StoneEffectBase {
 public:
  static constexpr const char* START = "Start";
  static constexpr const char* END = "End";
  static constexpr float DURATION = 2.38f;

  PollekEffectExcalibur();
  ~PollekEffectExcalibur() override;

  float getEffectDuration(const vantrel::game::Explosion&) const override { return DURATION; }
  void preprocessing() override;
  virtual void startEnd(const foundation::geom::Point& point,
                        const std::shared_ptr<vantrel::graphics::pools::EffectAnimation>& clip);
  virtual foundation::geom::Point pointFrom() const;
  virtual foundation::geom::Point pointTo() const;

  const std::shared_ptr<vantrel::graphics::tweens::TweenExcalibur>& tween() const { return _tween; }

 protected:
  Layer* _conteiner = nullptr;
  std::shared_ptr<vantrel::graphics::tweens::TweenExcalibur> _tween;
};

// The computer opponent's rockets come in from a screen edge.
class PollekEffectBossAIBonus : public vantrel::graphics::effects::EffectBossAIBonus {
 public:
  static constexpr double POLLEK_TWEEN_DURATION = 1.1;

  float getChildExplodeDelay(const vantrel::game::Explosion&, const vantrel::game::Explosion&) const override {
    return static_cast<float>(POLLEK_TWEEN_DURATION);
  }
  std::shared_ptr<lumen::display::DisplayObject> getEffect() override;
  void startFly(const std::shared_ptr<lumen::display::DisplayObject>& effect,
                const std::shared_ptr<vantrel::game::GameStone>& stone) override;
  foundation::geom::Point getStartPoint() const override;
};

// A climber leaving the board: its exit clip names the side it leaves by,
// and the moves it costs show at the panel.
class PollekEffectClimbFlyExplosion : public vantrel::graphics::effects::EffectClimbFlyExplosion {
 public:
  foundation::geom::Point getTargetPoint() const override;
  void addAnimationsToTimeline(const AnimationPtr& tween, float duration, const vantrel::game::GameStone& stone,
                               const DisplayPtr& target) override;
  std::string climdDestroyAssetId(const vantrel::game::GameStone& stone,
                                  const vantrel::game::Direction* direction) const override;
  virtual void removeMovesEffect(const vantrel::game::GameStone& stone);
};

// The wand's cell shows nothing: its look is the wand's start effect.
class PollekEffectWand : public vantrel::graphics::effects::ConcreteEffectBase {
 public:
  void show(int, int, int, const std::shared_ptr<vantrel::game::Explosion>&, const vantrel::game::Direction*) override {}
};

}  // namespace pollek::graphics::effects
