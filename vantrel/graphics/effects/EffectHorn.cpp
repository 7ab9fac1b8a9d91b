#include "vantrel/graphics/effects/EffectHorn.h"

namespace vantrel::graphics::effects {

EffectHorn::EffectHorn() = default;
EffectHorn::~EffectHorn() = default;

void EffectHorn::show(int pX, int pY, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {
  showExplosion(pX, pY, "superGemExplosion", 0);
  playSound("horn_gem_attack");
}

}  // namespace vantrel::graphics::effects
