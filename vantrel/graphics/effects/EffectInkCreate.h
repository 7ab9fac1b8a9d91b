#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// Ink spreads to a cell: the ink layer shows it, nothing more.
class EffectInkCreate : public ConcreteEffectBase {
 public:
  EffectInkCreate();
  ~EffectInkCreate() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
};

}  // namespace vantrel::graphics::effects
