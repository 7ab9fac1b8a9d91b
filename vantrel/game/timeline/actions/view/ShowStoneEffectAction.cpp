/*
 * Sends one explosion first to the effects layer and then to the exploder view. Each is checked on
 * its own, so a level with only one of them still shows that one's part.
 */
#include "vantrel/game/timeline/actions/view/ShowStoneEffectAction.h"

#include "vantrel/game/Explosion.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/ExploderView.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace vantrel::game::timeline::actions::view {

ShowStoneEffectAction::ShowStoneEffectAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
ShowStoneEffectAction::~ShowStoneEffectAction() = default;

void ShowStoneEffectAction::execute() {
  if (!factory || !_explosion) return;
  if (factory->effects) factory->effects->showStoneEffect(_explosion);
  if (factory->exploderView) factory->exploderView->showStoneEffect(_explosion);
}

}  // namespace vantrel::game::timeline::actions::view
