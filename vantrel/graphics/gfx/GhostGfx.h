#pragma once
#include <memory>
#include <string>

#include "vantrel/graphics/gfx/ArmatureGfx.h"

namespace vantrel::graphics::gfx {

// A ghost: comes out of a portal, idles (now and then a random active idle
// with its sound), goes back into a portal, or dies when hit. Two flags
// tell which of the pending "complete" callbacks may still return it to its
// idle loop.
class GhostGfx : public ArmatureMultilevelGfx {
 public:
  static constexpr const char* GRAPGHICS_PID = "ghostItem";
  static constexpr const char* ANIM_IDLE = "ghostIdle";
  static constexpr const char* ANIM_IDLE_LVL2 = "ghostIdle_2";
  static constexpr const char* ANIM_IDLE_1 = "ghostIdleActive1";
  static constexpr const char* ANIM_IDLE_2 = "ghostIdleActive2";
  static constexpr const char* ANIM_APPEAR = "ghostPortalOut";
  static constexpr const char* ANIM_DISAPPEAR = "ghostPortalIn";
  static constexpr const char* ANIM_DESTROY = "ghostDestroy";
  static constexpr const char* ANIM_DESTROY_LVL2 = "ghostDestroy_2";
  static constexpr const char* SOUND_APPEAR = "ghost_portal_out";
  static constexpr const char* SOUND_DISAPPEAR = "ghost_portal_in";
  static constexpr const char* SOUND_DIE = "ghost_die";
  static constexpr const char* SOUND_IDLE_1 = "ghost_idle1";
  static constexpr const char* SOUND_IDLE_2 = "ghost_idle2";

  virtual void setGhostStone(std::shared_ptr<game::GameStone> stone) { _ghostStone = std::move(stone); }
  virtual void activeIdleCompleted();
  virtual void animateIdle();
  virtual void animateAppearing();
  virtual void _animateAppearingInternal();
  // The length of the portal animation.
  virtual float animateDisappearing(std::shared_ptr<game::GameStone> stone);
  virtual void animateAppearing_completedHandler();
  virtual bool isGameActive() const;
  virtual void soundIdle(const std::string& animationName);
  static std::string randomActiveIdle();

  const std::string& defaultLayer() const override;
  void beginCreate() override;
  void explode() override;
  std::shared_ptr<BaseStoneGfx> clone() override;
  // The ghost controller's switch for the death animation.
  bool hasExplodeAnimation() const override;
  double playEffect() override;
  bool isConstantLayer() const override { return false; }
  void destroyCallback() override;

  bool canPlayActiveIdle() const { return _canPlayActiveIdle; }
  bool canPlayIdle() const { return _canPlayIdle; }

 protected:
  bool _canPlayActiveIdle = true;
  bool _canPlayIdle = false;
  std::shared_ptr<game::GameStone> _ghostStone;
  std::shared_ptr<game::GameStone> _ghostStoneDissapearingArg;
};

}  // namespace vantrel::graphics::gfx
