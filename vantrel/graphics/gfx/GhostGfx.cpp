/*
 * Plays the ghost's portal, idle and death animations on one armature and pairs them with sounds.
 * Completion callbacks lead back to the idle loop, but only if _canPlayIdle or _canPlayActiveIdle
 * still allows it, so each animation sets these flags before it starts. The portal and death
 * animations clear _canPlayActiveIdle, which also makes playEffect a no-op.
 */
#include "vantrel/graphics/gfx/GhostGfx.h"

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "display/game/Delayed.h"
#include "foundation/Callback.h"
#include "foundation/misc/GlobalRandom.h"
#include "vantrel/domain/DowntimeController.h"
#include "vantrel/game/controllers/GhostController.h"
#include "vantrel/graphics/gfx/GfxSound.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::gfx {

namespace {
// Plays an animation once (play count 1) or with its own count; the state
// started, or null when the armature lacks it.
rig::core::BaseAnimationState* play(const ArmatureGfx::ObjectPtr& object, const std::string& name, bool once) {
  if (!object || !object->armature()) return nullptr;
  auto& animation = *object->armature()->animation();
  return once ? animation.gotoAndPlay(name, -1, -1, 1) : animation.gotoAndPlay(name);
}
}  // namespace

const std::string& GhostGfx::defaultLayer() const {
  static const std::string layer("layer_field_stone_ghost");
  return layer;
}

void GhostGfx::beginCreate() {
  setGfx(GRAPGHICS_PID, true);
  ArmatureMultilevelGfx::beginCreate();
  _canPlayIdle = true;
  animateIdle();
}

// Level 2 has its own idle; every other level uses the plain one.
void GhostGfx::animateIdle() { play(_armatureObj, _level == 2 ? ANIM_IDLE_LVL2 : ANIM_IDLE, false); }

std::string GhostGfx::randomActiveIdle() {
  return vantrel::misc::GlobalRandom::fraction() < 0.5 ? ANIM_IDLE_1 : ANIM_IDLE_2;
}

double GhostGfx::playEffect() {
  // Refused during portal and death animations, and above level 1, as the active idles have no
  // level 2 form.
  if (!_canPlayActiveIdle || _level > 1) return 0;
  const std::string name = randomActiveIdle();
  _canPlayIdle = true;
  onceComplete(foundation::Callback<void()>(this, &GhostGfx::activeIdleCompleted));
  auto* state = play(_armatureObj, name, false);
  soundIdle(name);
  return state ? state->realTotalTime() : 0;
}

void GhostGfx::activeIdleCompleted() {
  // The flag may have been cleared since the active idle began; returning to idle then would cut
  // off the newer animation.
  if (_canPlayActiveIdle) animateIdle();
}

bool GhostGfx::isGameActive() const {
  return domain::DowntimeController::instance && domain::DowntimeController::instance->isGameActive();
}

void GhostGfx::soundIdle(const std::string& animationName) {
  // Only the idle sounds depend on an active game; the portal and death sounds play regardless.
  if (!isGameActive()) return;
  if (animationName == ANIM_IDLE_1) playGfxSound(SOUND_IDLE_1);
  else if (animationName == ANIM_IDLE_2) playGfxSound(SOUND_IDLE_2);
}

void GhostGfx::animateAppearing() {
  _canPlayActiveIdle = false;
  _canPlayIdle = true;
  _animateAppearingInternal();
}

void GhostGfx::_animateAppearingInternal() {
  onceComplete(foundation::Callback<void()>(this, &GhostGfx::animateAppearing_completedHandler));
  play(_armatureObj, ANIM_APPEAR, true);
  playGfxSound(SOUND_APPEAR);
}

void GhostGfx::animateAppearing_completedHandler() {
  // Active idles are allowed again only here, once the portal animation has finished.
  if (_canPlayIdle) animateIdle();
  _canPlayActiveIdle = true;
}

float GhostGfx::animateDisappearing(std::shared_ptr<game::GameStone> stone) {
  // Clearing both flags keeps a late callback from bringing the idle back while the ghost leaves.
  // The caller gets the length, or 0 without a state, to time what follows.
  _canPlayActiveIdle = false;
  _canPlayIdle = false;
  _ghostStoneDissapearingArg = std::move(stone);
  auto* state = play(_armatureObj, ANIM_DISAPPEAR, true);
  playGfxSound(SOUND_DISAPPEAR);
  return state ? state->realTotalTime() : 0;
}

bool GhostGfx::hasExplodeAnimation() const { return game::controllers::GhostController::IS_DEATH_ANIMATION_ENABLED; }

void GhostGfx::explode() {
  _canPlayActiveIdle = false;
  play(_armatureObj, _level == 2 ? ANIM_DESTROY_LVL2 : ANIM_DESTROY, false);
  playGfxSound(SOUND_DIE);
  // The ghost has no destroy name of its own: only the level step follows.
  const float duration = explodeDuration();
  // A zero duration runs the callback directly instead of going through Delayed.
  if (duration > 0) vantrel::game::Delayed::call0(duration, _destroyCallbackAction);
  else destroyCallback();
}

void GhostGfx::destroyCallback() {
  // At level 0 nothing is left to idle; a ghost with levels left resumes the idle of its current
  // level.
  if (_level > 0 && _canPlayIdle) animateIdle();
}

std::shared_ptr<BaseStoneGfx> GhostGfx::clone() {
  auto copy = std::make_shared<GhostGfx>();
  // The level comes first because beginCreate already starts the idle chosen by it.
  copy->setLevel(_level);
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

}  // namespace vantrel::graphics::gfx
