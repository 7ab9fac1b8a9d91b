/*
 * Starts the create clip of the sand overlay on a stone's view, making the view if needed, and
 * plays the sand sound even when no stone or view is there.
 */
#include "vantrel/graphics/effects/SandCreateEffect.h"

#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::graphics::effects {

SandCreateEffect::SandCreateEffect() = default;
SandCreateEffect::~SandCreateEffect() = default;

void SandCreateEffect::show(int pX, int pY, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {
  // The field is asked for a stone only where the position has a cell.
  std::shared_ptr<game::GameStone> stone = gameField && cellAt(pX, pY) ? gameField->getStone(pX, pY) : nullptr;
  // A board without stone views (headless play) gets none for its sand either.
  if (stone && _stoneLayer && _stoneLayer->hasViews()) {
    if (auto wrapper = _stoneLayer->findOrCreate(stone)) {
      wrapper->playCreateAnimation(gfx::StoneBlockerGfx::STONE_BLOCKER_SAND);
      wrapper->updateGfxVisible();
    }
  }
  playSound("sand");
}

}  // namespace vantrel::graphics::effects
