/*
 * Starts an explosion's opening effect and tells how long it lasts, both from the same explosion.
 */
#include "vantrel/game/timeline/actions/view/ShowStoneStartEffectAction.h"

#include "vantrel/game/Explosion.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/EffectsConfiguration.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace vantrel::game::timeline::actions::view {

ShowStoneStartEffectAction::ShowStoneStartEffectAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
ShowStoneStartEffectAction::~ShowStoneStartEffectAction() = default;

void ShowStoneStartEffectAction::execute() {
  if (factory && factory->effects && _explosion) factory->effects->showStoneStartEffect(_explosion);
}

// Depends on the effects configuration, not the effects layer: the full time is reported even when
// execute has no layer to show it on. Without a configuration or an explosion it is 0.
float ShowStoneStartEffectAction::getDuration() const {
  if (!factory || !factory->effectsConfiguration || !_explosion) return 0;
  return factory->effectsConfiguration->getStoneStartEffectDurration(*_explosion);
}

}  // namespace vantrel::game::timeline::actions::view
