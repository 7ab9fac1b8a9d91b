#include "vantrel/game/timeline/actions/view/ShowStoneExploisionAction.h"

#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

ShowStoneExploisionAction::ShowStoneExploisionAction(std::shared_ptr<Explosion> explosion) : _explosion(std::move(explosion)) {}
ShowStoneExploisionAction::~ShowStoneExploisionAction() = default;

// The stone's view plays its explosion, a level at a time, then goes.
void ShowStoneExploisionAction::execute() {
  if (!factory || !factory->stonesLayer || !factory->stonesLayer->hasViews() || !_explosion || !_explosion->stone())
    return;
  factory->stonesLayer->explodeStone(_explosion->stone(), true);
}

}  // namespace vantrel::game::timeline::actions::view
