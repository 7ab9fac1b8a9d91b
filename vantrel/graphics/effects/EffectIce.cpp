/*
 * Plays the ice break on a cell and, when no ice level is left there, redraws what lay under it.
 * The cell's own graphics are redrawn at once, the mask a moment later through one delayed call
 * shared by all breaks on this effect.
 */
#include "vantrel/graphics/effects/EffectIce.h"

#include "display/game/Delayed.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/gfx/IceView.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/IceLayer.h"

namespace vantrel::graphics::effects {

EffectIce::EffectIce() = default;
// A waiting mask call is bound to this object, so it must be cancelled before the object goes.
EffectIce::~EffectIce() { game::Delayed::killCallsTo(game::Delayed::Callback0(this, &EffectIce::updateMask)); }

void EffectIce::show(int pX, int pY, int, const std::shared_ptr<game::Explosion>&, const game::Direction*) {
  showOnCells(pX, pY, "iceExplosion", false);
  auto* view = _iceLayer ? dynamic_cast<gfx::IceView*>(_iceLayer->getView(pX, pY)) : nullptr;
  // A missing layer or view counts as no ice; a view still above level 0 skips both redraws.
  if (!view || view->currentLevel() == 0) {
    game::GameCell* cell = cellAt(pX, pY);
    if (cell && _cells) _cells->updateCellGraphics(cell);
    if (cell && cell->platformOrUnion()) {
      // Several cells breaking together redraw the mask once.
      const game::Delayed::Callback0 mask(this, &EffectIce::updateMask);
      // Each break restarts the wait: breaks at 0 and 0.03 s give one redraw at 0.08 s.
      game::Delayed::killCallsTo(mask);
      game::Delayed::call0(MASK_DELAY, mask);
    }
  }
  playSound("break_ice");
}

void EffectIce::updateMask() {
  if (fieldWrapper) fieldWrapper->updateMask();
}

INJECT_CLASS(EffectIce, "com.tramlo.vantrel.graphics.effects.EffectIce", nullptr,
             R"({"vars":[{"name":"_iceLayer","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.IceLayer"},)"
             R"({"name":"_cells","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"}]})")
    .ctor<>()
    .field("_iceLayer", &EffectIce::_iceLayer)
    .field("_cells", &EffectIce::_cells);

}  // namespace vantrel::graphics::effects
