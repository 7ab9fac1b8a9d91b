#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// A stone enters a motion portal: nothing shown here.
class EffectPortalIn : public ConcreteEffectBase {
 public:
  EffectPortalIn();
  ~EffectPortalIn() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
};

}  // namespace vantrel::graphics::effects
