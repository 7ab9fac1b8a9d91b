/*
 * Draws a stone as one armature with two optional overlays, the mark and the bonus glow, which are
 * taken and given back separately and advanced by hand. An extra animation swaps the armature for
 * another asset while _id stays the same, so moveComplete can rebuild the stone from _id.
 * _playedAnimation is set for that time and makes explodeDuration return 0. The variants reuse
 * this flow, with a check before an armature is taken or with only the mark.
 */
#include "vantrel/graphics/gfx/SimpleStoneGfx.h"

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "foundation/Cc.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::gfx {

SimpleStoneGfx::~SimpleStoneGfx() = default;

void SimpleStoneGfx::releaseOverlay(ObjectPtr& overlay) {
  ObjectPtr held = std::move(overlay);
  destroyArmature(held);
}

// Acts only on a change, so repeated calls with the same value neither take a second armature nor
// return one twice.
void SimpleStoneGfx::updateBonus(bool value) {
  if (value && !_bonus)
    _bonus = createArmature(BONUS_GRAPHICS, std::nullopt, true);
  else if (!value && _bonus)
    releaseOverlay(_bonus);
}

void SimpleStoneGfx::updateMark(bool value) {
  // The mark is created without playing; playEffect starts it.
  if (value && !_mark)
    _mark = createArmature(MARK_GRAPHICS, std::nullopt, false);
  else if (!value && _mark)
    releaseOverlay(_mark);
}

void SimpleStoneGfx::updateBlocker(const std::string& /*effectName*/, bool /*hasBlockers*/) {}

void SimpleStoneGfx::advanceTime(float time) {
  ArmatureGfx::advanceTime(time);
  if (_mark && _mark->armature()) _mark->armature()->advanceTime(time);
  if (_bonus && _bonus->armature()) _bonus->armature()->advanceTime(time);
}

double SimpleStoneGfx::playEffect() {
  if (!_mark || !_mark->armature()) return 0;
  auto* state = _mark->armature()->animation()->gotoAndPlay(MARK_GRAPHICS);
  return state ? state->realTotalTime() : 0;
}

double SimpleStoneGfx::playAnimation(const PlayAnimationData& data) {
  if (!_display || !_display->visible()) return 0;
  updateArmatureObj(_id + data.animId, true, std::nullopt);
  onceComplete(foundation::Callback<void()>(this, &SimpleStoneGfx::moveComplete));
  // Set after the armature swap, because completeDropped clears this flag when an extra
  // animation's armature goes back. With it set, explodeDuration gives 0, and that is what this
  // class returns.
  _playedAnimation = true;
  return explodeDuration();
}

void SimpleStoneGfx::playOnceAnimation() { playAnimation(PlayAnimationData(CREATE_SUFFIX, 0)); }

void SimpleStoneGfx::moveComplete() {
  _playedAnimation = false;
  // _id did not change during the extra animation, so the rebuild has to be requested explicitly.
  _updateGfx = true;
  beginCreate();
}

void SimpleStoneGfx::explode() {
  // A stone that outlives a hit explodes again: its picture is big already.
  const std::string big(BIG_SUFFIX);
  // The size test keeps the subtraction from wrapping below zero on ids shorter than the suffix.
  // With "_big", the id "gem_big" is compared from position 3 and matches, so it does not grow
  // into "gem_big_big".
  const bool alreadyBig = _id.size() >= big.size() && _id.compare(_id.size() - big.size(), big.size(), big) == 0;
  if (_level == 2 && !alreadyBig) {
    _id += BIG_SUFFIX;
    _updateGfx = true;
    beginCreate();
  }
  if (_mark) releaseOverlay(_mark);
}

float SimpleStoneGfx::explodeDuration() const {
  if (_playedAnimation) return 0;
  if (_mirror) return EXPLODE_LEAD;
  return ArmatureGfx::explodeDuration();
}

void SimpleStoneGfx::destroy() {
  if (_mark) releaseOverlay(_mark);
  if (_bonus) releaseOverlay(_bonus);
  ArmatureGfx::destroy();
}

std::shared_ptr<BaseStoneGfx> SimpleStoneGfx::clone() { return dressCopy(std::make_shared<SimpleStoneGfx>()); }

// The id is copied as it stands, so a stone already made big yields a big copy. The overlays are
// created anew for the copy and not shared.
std::shared_ptr<BaseStoneGfx> SimpleStoneGfx::dressCopy(std::shared_ptr<SimpleStoneGfx> copy) {
  copy->setLevel(_level);
  copy->setGfx(_id, _play);
  copy->setDefaulLayer(_defaultLayer);
  if (_bonus) copy->updateBonus(true);
  if (_mark) copy->updateMark(true);
  copy->beginCreate();
  copyArmatuteState(*copy);
  return copy;
}

// The overlays come through this override too: without a configuration for "mark", mark() stays
// false and the next updateMark(true) tries and logs again.
ArmatureGfx::ObjectPtr UnmappedStoneGfx::createArmature(const std::string& gfxName, const AnimationName& animationName,
                                                        bool playing) {
  if (!pools::ArmaturePool::exists(gfxName)) {
    Cc::errorch("SimpleStoneGfx", "No graphics config for " + gfxName);
    return nullptr;
  }
  return SimpleStoneGfx::createArmature(gfxName, animationName, playing);
}

// Makes its own type so that the copy keeps the check in createArmature.
std::shared_ptr<BaseStoneGfx> UnmappedStoneGfx::clone() { return dressCopy(std::make_shared<UnmappedStoneGfx>()); }

std::shared_ptr<BaseStoneGfx> EmptyColumnGfx::clone() {
  auto copy = std::make_shared<EmptyColumnGfx>();
  if (_mark) copy->updateMark(true);
  return copy;
}

}  // namespace vantrel::graphics::gfx
