#include "vantrel/graphics/effects/EffectHorn.h"

#include <string>

namespace vantrel::graphics::effects {

namespace {
// Named before the first move: the clip's id is too long to be held in place.
const std::string CLIP = "superGemExplosion";
const std::string SOUND = "horn_gem_attack";
}  // namespace

EffectHorn::EffectHorn() = default;
EffectHorn::~EffectHorn() = default;

void EffectHorn::show(int pX, int pY, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {
  showExplosion(pX, pY, CLIP, 0);
  playSound(SOUND);
}

}  // namespace vantrel::graphics::effects
