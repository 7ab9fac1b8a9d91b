#include "vantrel/game/timeline/actions/view/InkElementCreateAction.h"

#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace vantrel::game::timeline::actions::view {

InkElementCreateAction::InkElementCreateAction(std::vector<GameCell*> cells) : _cells(std::move(cells)) {}
InkElementCreateAction::~InkElementCreateAction() = default;

// The ink element's creation effect on each of its cells.
void InkElementCreateAction::execute() {
  if (!factory || !factory->effects) return;
  for (GameCell* cell : _cells)
    if (cell) factory->effects->showConcreteEffect(ConcreteEffect::INK_ELEMENT_CREATE, cell->posX(), cell->posY());
}

float InkElementCreateAction::getDuration() const {
  if (!factory || !factory->effectsConfiguration) return 0;
  return factory->effectsConfiguration->getConcreteEffectDuration(*ConcreteEffect::INK_ELEMENT_CREATE);
}

}  // namespace vantrel::game::timeline::actions::view
