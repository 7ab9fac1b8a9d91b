/*
 * Plays the rune clip on its cell at the rotation the direction gives, or unturned when there is
 * none; the level is ignored.
 */
#include "vantrel/graphics/effects/RuneArrowEffect.h"

#include "vantrel/game/Direction.h"

namespace vantrel::graphics::effects {

RuneArrowEffect::RuneArrowEffect() = default;
RuneArrowEffect::~RuneArrowEffect() = default;

void RuneArrowEffect::show(int pX, int pY, int, const std::shared_ptr<game::Explosion>&, const game::Direction* direction) {
  showExplosion(pX, pY, "rune_anim", direction ? static_cast<float>(direction->rotation()) : 0.f);
}

}  // namespace vantrel::graphics::effects
