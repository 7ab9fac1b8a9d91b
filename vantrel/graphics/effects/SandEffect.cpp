/*
 * Takes a hit on sand: the sound and the lowered overlay come with each hit that has a stone,
 * while a hidden entry shows no break clip and so holds nothing back.
 */
#include "vantrel/graphics/effects/SandEffect.h"

#include <string>

#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PrepareEffectData.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"
#include "vantrel/graphics/layers/CellsLayer.h"

namespace vantrel::graphics::effects {

void SandEffect::show(const std::shared_ptr<game::Explosion>& explosion, const game::PrepareEffectData& prepareData) {
  const game::GameStone* stone = explosion ? explosion->stone().get() : nullptr;
  if (!stone) return;
  playSound("sand");
  // Only a coloured cell is redrawn here.
  if (game::GameCell* cell = cellAt(stone->posX(), stone->posY()); cell && cell->cellColor && _grid)
    _grid->updateCellGraphics(cell);
  lowerOverlay(stone, gfx::StoneBlockerGfx::STONE_BLOCKER_SAND);
  // The level picks the clip: level 2 plays "sandDestroyLvl2".
  if (!prepareData.hide) showBreak(*stone, ANIMATION + std::to_string(prepareData.level));
}

float SandEffect::breakDuration(const game::PrepareEffectData& prepareData, const game::GameStone* /*stone*/) const {
  return prepareData.hide ? 0.0f : BREAK_TIME;
}

}  // namespace vantrel::graphics::effects
