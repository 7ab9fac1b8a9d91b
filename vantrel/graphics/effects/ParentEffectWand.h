#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "vantrel/graphics/effects/StoneEffectBase.h"

namespace lumen::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace lumen::display
namespace vantrel::game {
class GameStone;
class PrepareEffect;
}  // namespace vantrel::game
namespace vantrel::graphics {
class StoneWrapper;
}
namespace vantrel::graphics::tweens {
class TweenExcalibur;
}
namespace vantrel::loader {
class RigAnimationClip;
}

namespace vantrel::graphics::effects {

// The wand booster: a character rises to the chosen stone, flies it to its
// goal, eats it (or the blocker layer over it) or destroys it, and sinks
// back. The model waits its fixed time, whatever the animations last.
class ParentEffectWand : public StoneEffectBase {
 public:
  static constexpr int DESTROY = 1;
  static constexpr int EAT = 2;
  static constexpr int FLY = 3;
  static constexpr float DURATION = 1.58f;
  static constexpr float START_DEPTH = 1000;
  static constexpr const char* CLIP = "BoosterWand";
  static constexpr const char* HOLD_BONE = "1";
  // Start, action, back, end.
  static const std::array<std::string, 4>& ANIMATIONS(int action);
  // The blocker overlay key a prepare effect breaks; none for the others.
  static std::optional<std::string> effectToBlocker(const game::PrepareEffect* effect);

  ParentEffectWand();
  ~ParentEffectWand() override;

  float getEffectDuration(const game::Explosion&) const override { return DURATION; }
  void preprocessing() override;

  virtual void startAction(const ExplosionPtr& explosion);
  virtual void startBack(const ExplosionPtr& explosion);
  virtual void startEnd(const ExplosionPtr& explosion);
  virtual std::shared_ptr<lumen::display::DisplayObject> getDisplayObject();
  virtual int getAction();
  virtual bool isGoalStone();
  virtual bool goalRequiremant(const std::string& requirementType, const std::optional<std::string>& subType = {});
  virtual bool eatableStone();
  virtual bool eatableBlocker();
  virtual std::optional<std::string> findEatBlockerExplosions();
  virtual std::optional<std::string> isEatBlockerExplosion(const game::Explosion& explosion);
  virtual std::shared_ptr<lumen::display::DisplayObject> getBlocker();
  virtual void playWandSound();
  virtual foundation::geom::Point localPoint(const foundation::geom::Point& cellPoint);
  virtual bool needFlip();
  virtual float calculateDelay();

  int action() const { return _action; }
  const std::shared_ptr<loader::RigAnimationClip>& clip() const { return _clip; }

 protected:
  // Each use has its number; the steps of an ended use find it changed.
  void later(float delay, void (ParentEffectWand::*step)(const ExplosionPtr&));

  std::shared_ptr<tweens::TweenExcalibur> _tween;
  std::shared_ptr<game::GameStone> _stone;
  lumen::display::DisplayObjectContainer* _conteiner = nullptr;
  std::shared_ptr<loader::RigAnimationClip> _clip;
  StoneWrapper* _wrapper = nullptr;
  std::shared_ptr<lumen::display::DisplayObject> _display;
  int _action = DESTROY;
  foundation::geom::Point _pointStart;
  foundation::geom::Point _pointEnd;
  unsigned _use = 0;
};

}  // namespace vantrel::graphics::effects
