#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// An inkwell spreads: its stone plays its one-off clip.
class EffectInkwellSpread : public ConcreteEffectBase {
 public:
  EffectInkwellSpread();
  ~EffectInkwellSpread() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
};

}  // namespace vantrel::graphics::effects
