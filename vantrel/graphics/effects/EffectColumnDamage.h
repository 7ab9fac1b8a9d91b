#pragma once
#include "vantrel/graphics/effects/PrepeareEffectBase.h"

namespace vantrel::graphics::effects {

// A column took a hit at a cell: that part's break clip (mirrored for a
// column facing right) moves with the cell, and the part's new tile shows
// as the clip ends.
class EffectColumnDamage : public ConcreteEffectBase {
 public:
  static constexpr const char* EXPLODE = "_explode";
  static constexpr float SHOW_ADVANCE = 0.05f;

  EffectColumnDamage();
  ~EffectColumnDamage() override;

  void show(int pX, int pY, int level, const std::shared_ptr<game::Explosion>& explosion,
            const game::Direction* direction) override;
};

}  // namespace vantrel::graphics::effects
