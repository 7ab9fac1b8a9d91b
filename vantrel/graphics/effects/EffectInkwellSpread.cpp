/*
 * Has the stone's view at a cell play its one-off animation, and adds the ink sound.
 */
#include "vantrel/graphics/effects/EffectInkwellSpread.h"

#include <string>

#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::graphics::effects {

EffectInkwellSpread::EffectInkwellSpread() = default;
EffectInkwellSpread::~EffectInkwellSpread() = default;

void EffectInkwellSpread::show(int pX, int pY, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {
  StoneWrapper* wrapper = _stoneLayer ? _stoneLayer->getWrapper(pX, pY) : nullptr;
  // The return comes before the sound, so a cell without a stone view stays silent as well as
  // still.
  if (!wrapper) return;
  wrapper->playOnceAnimation();
  // Kept: an id made per call would allocate.
  static const std::string transform("ink_blocker_transform");
  playSound(transform);
}

}  // namespace vantrel::graphics::effects
