#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// A horn attacks a stone: a burst over it.
class EffectHorn : public ConcreteEffectBase {
 public:
  EffectHorn();
  ~EffectHorn() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
};

}  // namespace vantrel::graphics::effects
