#pragma once
#include <memory>
#include <string>

#include "vantrel/graphics/gfx/ArmatureGfx.h"

namespace vantrel::graphics::gfx {

// The super stone: its own playing armature with the bonus glow, and a
// destroy animation played from the top stone sub-layer.
class SuperGfx : public ArmatureGfx {
 public:
  static constexpr const char* SUPER_GRAPHICS = "super";
  static constexpr const char* DESTROY_ANIMATION = "SuperGemDestroy";

  virtual void createBonus();

  void beginCreate() override;
  bool hasExplodeAnimation() const override { return true; }
  void explode() override;
  void advanceTime(float time) override;
  void destroy() override;
  void setGfxVisible(bool visible) override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  bool explodeOnTopLayer() const override { return true; }

  pools::ArmaturePoolObject* bonusObject() const { return _bonus.get(); }

 protected:
  ObjectPtr _bonus;
};

// The super stone of this title: no glow and no destroy animation, and an
// extra animation ("super" + suffix) on its own armature.
class AnimatedSuperGfx : public SuperGfx {
 public:
  virtual void moveComplete();

  void createBonus() override {}
  bool hasExplodeAnimation() const override { return false; }
  void explode() override {}
  double playAnimation(const PlayAnimationData& data) override;
  float explodeDuration() const override;
  std::shared_ptr<BaseStoneGfx> clone() override;

  bool playedAnimation() const { return _playedAnimation; }

 protected:
  void completeDropped() override { _playedAnimation = false; }

  bool _playedAnimation = false;
};

// The swipe stone: idle, held and destroy animations of one armature, with
// the bonus glow.
class SwipeGfx : public ArmatureGfx {
 public:
  static constexpr const char* SWIPE_GRAPHICS = "swipe";
  static constexpr const char* SWIPE_IDLE = "swipe_effect_swipe";
  static constexpr const char* SWIPE_DOWN = "swipe_effect_swipe_down";
  static constexpr const char* SWIPE_DESTROY = "swipe_effect_destroy";

  virtual void downState();
  virtual void upState();
  virtual void setVisible(lumen::display::DisplayObject* display, bool value);

  void beginCreate() override;
  bool hasExplodeAnimation() const override { return true; }
  void explode() override;
  void advanceTime(float time) override;
  void destroy() override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  void setCapture(bool captured) override;
  void setGfxVisible(bool visible) override;

  pools::ArmaturePoolObject* bonusObject() const { return _bonus.get(); }

 protected:
  ObjectPtr _bonus;
};

}  // namespace vantrel::graphics::gfx
