#include "vantrel/graphics/gfx/SimpleStoneGfx.h"

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseArmature.h"
#include "foundation/Cc.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::gfx {

SimpleStoneGfx::~SimpleStoneGfx() = default;

void SimpleStoneGfx::setGfx(const std::string& armatureId, bool play) {
  _explodeEnd.cancel();
  if (armatureId != _armatureId || !_armature) {
    releaseArmature();
    _armatureId = armatureId;
    if (!pools::ArmaturePool::exists(armatureId)) {
      Cc::errorch("SimpleStoneGfx", "No graphics config for " + armatureId);
      return;
    }
    _armature = pools::ArmaturePool::getFromPool(armatureId);
    if (!_armature) {
      Cc::errorch("SimpleStoneGfx", "No armature for " + armatureId);
      return;
    }
    addChild(_armature);
  }
  _playing = play;
  _explodeDuration = 0;
  if (play) {
    _armature->play(_armature->defaultAnimation, true);
  } else if (const auto& armature = _armature->armature()) {
    // A still frame: the first frame of the default animation.
    const std::string& name = _armature->defaultAnimation;
    if (armature->animation()->hasAnimation(name))
      armature->animation()->gotoAndStop(name, 0);
    armature->advanceTime(0);
  }
}

void SimpleStoneGfx::explode() {
  BaseStoneGfx::explode();
  _explodeDuration = 0;
  if (!_armature || !_armature->armature() || !_armature->armature()->animation()->hasAnimation(EXPLODE_ANIMATION))
    return;
  if (!_explodeEnd.pending()) _playAfterExplode = _playing;
  _playing = true;
  _explodeDuration = _armature->play(EXPLODE_ANIMATION, false);
  _explodeEnd.start(_explodeDuration);
}

// A stone that outlives its explosion shows its own animation again.
void SimpleStoneGfx::onExplodeEnd() {
  if (_armature) setGfx(_armatureId, _playAfterExplode);
}

void SimpleStoneGfx::updateBlocker(const std::string& /*effectName*/, bool hasBlockers) { _blocked = hasBlockers; }

void SimpleStoneGfx::releaseArmature() {
  _explodeEnd.cancel();
  if (!_armature) return;
  auto armature = std::move(_armature);
  armature->returnToPool();
}

void SimpleStoneGfx::dispose() {
  releaseArmature();
  BaseStoneGfx::dispose();
}

}  // namespace vantrel::graphics::gfx
