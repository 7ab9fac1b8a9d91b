/*
 * Shows one cell effect through the effects layer and takes its length from the effects
 * configuration. The two paths share no result, so the length can be asked before the effect is
 * shown.
 */
#include "vantrel/game/timeline/actions/view/PlayConcrateEffectAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace vantrel::game::timeline::actions::view {

PlayConcrateEffectAction::PlayConcrateEffectAction(const ConcreteEffect* effect, int x, int y, int level)
    : _effect(effect), _x(x), _y(y), _level(level) {}

PlayConcrateEffectAction::~PlayConcrateEffectAction() = default;

void PlayConcrateEffectAction::execute() {
  if (factory && factory->effects && _effect) factory->effects->showConcreteEffect(_effect, _x, _y, _level);
}

// With no factory, configuration or effect the length is 0.
float PlayConcrateEffectAction::getDuration() const {
  if (!factory || !factory->effectsConfiguration || !_effect) return 0;
  return factory->effectsConfiguration->getConcreteEffectDuration(*_effect);
}

}  // namespace vantrel::game::timeline::actions::view
