#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// The rune's arrow at its cell, turned to its direction.
class RuneArrowEffect : public ConcreteEffectBase {
 public:
  RuneArrowEffect();
  ~RuneArrowEffect() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
};

}  // namespace vantrel::graphics::effects
