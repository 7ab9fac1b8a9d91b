/*
 * Shows a hit on a column cell with the level its creator passed in, then redraws the cell. The
 * effect and the redraw each depend on their own layer, so either can happen without the other.
 */
#include "vantrel/game/timeline/actions/view/ExplodeColumnViewAction.h"

#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace vantrel::game::timeline::actions::view {

// The cell is a plain pointer and must outlive the action.
ExplodeColumnViewAction::ExplodeColumnViewAction(GameCell* cell, int level) : _cell(cell), _level(level) {}
ExplodeColumnViewAction::~ExplodeColumnViewAction() = default;

void ExplodeColumnViewAction::execute() {
  if (!factory || !_cell) return;
  if (factory->effects) factory->effects->showConcreteEffect(ConcreteEffect::COLUMN_DAMAGE, _cell->posX(), _cell->posY(), _level);
  if (factory->fieldWrapper) factory->fieldWrapper->updateCell(_cell);
}

}  // namespace vantrel::game::timeline::actions::view
