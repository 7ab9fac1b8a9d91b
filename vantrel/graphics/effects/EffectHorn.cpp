#include "vantrel/graphics/effects/EffectHorn.h"

#include <string>

namespace vantrel::graphics::effects {

EffectHorn::EffectHorn() = default;
EffectHorn::~EffectHorn() = default;

void EffectHorn::show(int pX, int pY, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {
  // Named once: the clip's id is too long to be held in place.
  static const std::string clip = "superGemExplosion";
  static const std::string sound = "horn_gem_attack";
  showExplosion(pX, pY, clip, 0);
  playSound(sound);
}

}  // namespace vantrel::graphics::effects
