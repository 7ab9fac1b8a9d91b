/*
 * Carries out the two visible steps of a blocker hit, each doing nothing when the view or the clip
 * name is missing.
 */
#include "vantrel/graphics/effects/BlockerHitEffect.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/StoneWrapper.h"

namespace vantrel::graphics::effects {

void BlockerHitEffect::lowerOverlay(const game::GameStone* stone, const std::string& key) const {
  if (StoneWrapper* wrapper = getStoneWrapper(stone)) wrapper->blockerExplode(key);
}

bool BlockerHitEffect::showBreak(const game::GameStone& stone, const std::string& clip) {
  // Stops an empty name before a clip is asked for.
  if (clip.empty()) return false;
  return showExplosion(stone.posX(), stone.posY(), clip, 0) != nullptr;
}

}  // namespace vantrel::graphics::effects
