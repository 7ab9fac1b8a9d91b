#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// A puddle dries: its clip on the cell, and the break sound.
class EffectPuddle : public ConcreteEffectBase {
 public:
  EffectPuddle();
  ~EffectPuddle() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
};

}  // namespace vantrel::graphics::effects
