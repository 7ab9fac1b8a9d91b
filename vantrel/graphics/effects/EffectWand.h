#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// The wand's magic over a cell; ready for a table that binds it.
class EffectWand : public ConcreteEffectBase {
 public:
  EffectWand();
  ~EffectWand() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
};

}  // namespace vantrel::graphics::effects
