#include "vantrel/game/timeline/actions/view/InkElementCreateAction.h"

#include "vantrel/game/ConcreteEffect.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/EffectsConfiguration.h"

namespace vantrel::game::timeline::actions::view {

InkElementCreateAction::InkElementCreateAction(std::vector<GameCell*> cells) : _cells(std::move(cells)) {}
InkElementCreateAction::~InkElementCreateAction() = default;

float InkElementCreateAction::getDuration() const {
  if (!factory || !factory->effectsConfiguration) return 0;
  return factory->effectsConfiguration->getConcreteEffectDuration(*ConcreteEffect::INK_ELEMENT_CREATE);
}

}  // namespace vantrel::game::timeline::actions::view
