#include "vantrel/graphics/gfx/SimpleStoneGfx.h"

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseArmature.h"
#include "foundation/Cc.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::gfx {

SimpleStoneGfx::~SimpleStoneGfx() = default;

void SimpleStoneGfx::setGfx(const std::string& armatureId, bool play) {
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

void SimpleStoneGfx::updateBlocker(const std::string& /*effectName*/, bool hasBlockers) { _blocked = hasBlockers; }

void SimpleStoneGfx::releaseArmature() {
  if (!_armature) return;
  auto armature = std::move(_armature);
  armature->returnToPool();
}

void SimpleStoneGfx::dispose() {
  releaseArmature();
  BaseStoneGfx::dispose();
}

}  // namespace vantrel::graphics::gfx
