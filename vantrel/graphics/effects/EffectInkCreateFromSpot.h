#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// Ink made from a spot drops onto its cell, moving with it.
class EffectInkCreateFromSpot : public ConcreteEffectBase {
 public:
  EffectInkCreateFromSpot();
  ~EffectInkCreateFromSpot() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
};

}  // namespace vantrel::graphics::effects
