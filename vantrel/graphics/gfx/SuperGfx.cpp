/*
 * Draws three special stones whose beginCreate sets a fixed asset and adds a bonus glow as a
 * separate overlay. Since the glow is separate, advancing, hiding and destroying have to handle it
 * next to the main armature. Actions such as exploding, pressing or an extra animation switch
 * animations within the stone's own asset. Clones need no id passed in, because beginCreate sets
 * it.
 */
#include "vantrel/graphics/gfx/SuperGfx.h"

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseArmature.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "vantrel/graphics/gfx/SimpleStoneGfx.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::gfx {

namespace {
void advanceOverlay(const ArmatureGfx::ObjectPtr& overlay, float time) {
  if (overlay && overlay->armature()) overlay->armature()->advanceTime(time);
}
}  // namespace

void SuperGfx::beginCreate() {
  setGfx(SUPER_GRAPHICS, true);
  ArmatureGfx::beginCreate();
  createBonus();
}

void SuperGfx::createBonus() {
  // beginCreate can run again on a refresh; the test keeps the existing glow instead of taking
  // another.
  if (!_bonus) _bonus = createArmature(SimpleStoneGfx::BONUS_GRAPHICS, std::nullopt, true);
}

void SuperGfx::explode() { gotoAndPlay(DESTROY_ANIMATION); }

void SuperGfx::advanceTime(float time) {
  ArmatureGfx::advanceTime(time);
  advanceOverlay(_bonus, time);
}

void SuperGfx::destroy() {
  // Clearing the member first lets a later beginCreate make a new glow.
  ObjectPtr bonus = std::move(_bonus);
  destroyArmature(bonus);
  ArmatureGfx::destroy();
}

void SuperGfx::setGfxVisible(bool visible) {
  ArmatureGfx::setGfxVisible(visible);
  if (_bonus) _bonus->visible(visible);
}

std::shared_ptr<BaseStoneGfx> SuperGfx::clone() {
  auto copy = std::make_shared<SuperGfx>();
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

// Here the suffix names an animation of the same asset, unlike SimpleStoneGfx, where it names
// another asset. Nothing plays while the display is missing or hidden. The result is 0, as
// explodeDuration sees _playedAnimation already set.
double AnimatedSuperGfx::playAnimation(const PlayAnimationData& data) {
  if (!_display || !_display->visible()) return 0;
  updateArmatureObj(_id, true, _id + data.animId);
  onceComplete(foundation::Callback<void()>(this, &AnimatedSuperGfx::moveComplete));
  _playedAnimation = true;
  return explodeDuration();
}

void AnimatedSuperGfx::moveComplete() {
  _playedAnimation = false;
  // The asset id is the same as before, so the flag forces the update; it is cleared again below
  // so that the next refresh is not forced as well.
  _updateGfx = true;
  updateArmatureObj(_id, _play, _animation);
  _updateGfx = false;
}

// A running extra animation takes precedence over the mirror case.
float AnimatedSuperGfx::explodeDuration() const {
  if (_playedAnimation) return 0;
  if (_mirror) return EXPLODE_LEAD;
  return 0;
}

std::shared_ptr<BaseStoneGfx> AnimatedSuperGfx::clone() {
  auto copy = std::make_shared<AnimatedSuperGfx>();
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

void SwipeGfx::beginCreate() {
  setGfx(SWIPE_GRAPHICS, false);
  ArmatureGfx::beginCreate();
  // Starts the idle animation on every refresh, even if the stone is captured at that moment.
  upState();
  if (!_bonus) _bonus = createArmature(SimpleStoneGfx::BONUS_GRAPHICS, std::nullopt, true);
}

void SwipeGfx::upState() { gotoAndPlay(SWIPE_IDLE); }

void SwipeGfx::downState() { gotoAndPlay(SWIPE_DOWN); }

void SwipeGfx::setCapture(bool captured) {
  BaseStoneGfx::setCapture(captured);
  if (captured)
    downState();
  else
    upState();
}

void SwipeGfx::explode() { gotoAndPlay(SWIPE_DESTROY); }

void SwipeGfx::setVisible(lumen::display::DisplayObject* display, bool value) {
  if (display) display->visible(value);
}

void SwipeGfx::setGfxVisible(bool visible) {
  // The stone stays drawn; only its animation and its glow pause.
  _gfxVisible = visible;
  if (_armatureObj && _armatureObj->armature()) {
    auto* animation = _armatureObj->armature()->animation();
    if (visible)
      animation->play();
    else
      animation->stop();
  }
  setVisible(_bonus.get(), visible);
}

void SwipeGfx::advanceTime(float time) {
  ArmatureGfx::advanceTime(time);
  advanceOverlay(_bonus, time);
}

void SwipeGfx::destroy() {
  ObjectPtr bonus = std::move(_bonus);
  destroyArmature(bonus);
  ArmatureGfx::destroy();
}

// beginCreate puts the copy in its idle state with its own glow before the armature state is
// copied over.
std::shared_ptr<BaseStoneGfx> SwipeGfx::clone() {
  auto copy = std::make_shared<SwipeGfx>();
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

}  // namespace vantrel::graphics::gfx
