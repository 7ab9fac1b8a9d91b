#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// A flower's flight to the panel, shown by the flight itself.
class EffectFlowerToPanel : public ConcreteEffectBase {
 public:
  EffectFlowerToPanel();
  ~EffectFlowerToPanel() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
};

}  // namespace vantrel::graphics::effects
