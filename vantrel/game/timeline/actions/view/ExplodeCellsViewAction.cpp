/*
 * Plays the picture of one explosion's hit on the cell under its stone, after the model has
 * already lowered the cell's layer. The explosion's effect decides both the animation with its
 * level and the layer that is told of the hit. The cell is redrawn last, once its layer has
 * handled the hit.
 */
#include "vantrel/game/timeline/actions/view/ExplodeCellsViewAction.h"

#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/ColumnLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/IceLayer.h"
#include "vantrel/graphics/layers/InkLayer.h"
#include "vantrel/graphics/layers/MotionLayer.h"
#include "vantrel/graphics/layers/PuddleLayer.h"

namespace vantrel::game::timeline::actions::view {

ExplodeCellsViewAction::ExplodeCellsViewAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
ExplodeCellsViewAction::~ExplodeCellsViewAction() = default;

// The model has already taken one level off, so adding one gives the level that was struck: ice
// now at 1 was hit at 2, ink now at 0 was hit at 1. Other effects use level 1.
int ExplodeCellsViewAction::levelBeforeHit(const ConcreteEffect* effect, const GameCell& cell) {
  if (effect == ConcreteEffect::INK) return cell.inkLevel + 1;
  if (effect == ConcreteEffect::PUDDLE) return cell.puddleLevel + 1;
  if (effect == ConcreteEffect::ICE || effect == ConcreteEffect::ICE_DESTROYED) return cell.iceLevel + 1;
  return 1;
}

void ExplodeCellsViewAction::execute() {
  if (!factory || !_explosion || !_explosion->stone()) return;
  const GameStone& stone = *_explosion->stone();
  const int x = stone.posX(), y = stone.posY();
  GameCell* cell = cellAt(factory, x, y);
  const ConcreteEffect* effect = _explosion->cellExplosion;
  // The effect needs only coordinates, so it plays even where no cell is found, then at level 1.
  if (effect && factory->effects) factory->effects->showConcreteEffect(effect, x, y, cell ? levelBeforeHit(effect, *cell) : 1);
  if (!cell) return;
  if (factory->motionLayer) factory->motionLayer->explode(cell);
  graphics::layers::BottomLayerBase* layer = nullptr;
  if (effect == ConcreteEffect::INK)
    layer = factory->inkLayer;
  else if (effect == ConcreteEffect::PUDDLE)
    layer = factory->puddleLayer;
  else if (effect == ConcreteEffect::ICE || effect == ConcreteEffect::ICE_DESTROYED)
    layer = factory->iceLayer;
  // Null for an effect without one of these layers, and also when the factory lacks the layer.
  if (layer)
    layer->explodeCell(_explosion.get(), cell);
  else if (effect == ConcreteEffect::COLUMN_DAMAGE && factory->columnLayer)
    factory->columnLayer->explodeCell(_explosion.get(), cell);
  if (factory->fieldWrapper) factory->fieldWrapper->updateCell(cell);
}

}  // namespace vantrel::game::timeline::actions::view
