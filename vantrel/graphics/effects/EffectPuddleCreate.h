#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// A puddle appears: nothing to show, 0.55 s to wait.
class EffectPuddleCreate : public ConcreteEffectBase {
 public:
  EffectPuddleCreate();
  ~EffectPuddleCreate() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
  float duration() const override { return 0.55f; }
};

}  // namespace vantrel::graphics::effects
