#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// Sand comes over a stone: its overlay plays its create clip.
class SandCreateEffect : public ConcreteEffectBase {
 public:
  SandCreateEffect();
  ~SandCreateEffect() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
};

}  // namespace vantrel::graphics::effects
