#include "vantrel/game/timeline/actions/view/ShowStoneExploisionAction.h"

#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/ExploderView.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

ShowStoneExploisionAction::ShowStoneExploisionAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
ShowStoneExploisionAction::~ShowStoneExploisionAction() = default;

// The stone's blockers break, then its view explodes and its effect follows.
// Without stone views there is nothing to show.
void ShowStoneExploisionAction::execute() {
  if (!factory || !factory->stonesLayer || !factory->stonesLayer->hasViews() || !_explosion || !_explosion->stone())
    return;
  if (factory->effects) factory->effects->showPrepareEffects(_explosion);
  if (factory->exploderView)
    factory->exploderView->explode(_explosion);
  else
    factory->stonesLayer->explodeStone(_explosion->stone(), true);
}

}  // namespace vantrel::game::timeline::actions::view
