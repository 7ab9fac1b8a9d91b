#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// Ink leaves a cell: its clip, and the ink sound.
class EffectInk : public ConcreteEffectBase {
 public:
  EffectInk();
  ~EffectInk() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
};

}  // namespace vantrel::graphics::effects
