#include "vantrel/graphics/effects/EffectTeleportBase.h"

#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"

namespace vantrel::graphics::effects {

EffectTeleportBase::EffectTeleportBase(const std::string& poolId) {
  touchable = false;
  if (!pools::ArmaturePool::exists(poolId)) return;
  _holder = pools::ArmaturePool::getFromPool(poolId);
  if (!_holder) return;
  _holder->touchable = false;
  addChild(_holder);
  _holder->play(_holder->defaultAnimation, true);
}

EffectTeleportBase::~EffectTeleportBase() = default;

void EffectTeleportBase::dispose() {
  if (_holder) {
    std::shared_ptr<pools::ArmaturePoolObject> holder = std::move(_holder);
    holder->returnToPool();
  }
  lumen::display::Sprite::dispose();
}

}  // namespace vantrel::graphics::effects
