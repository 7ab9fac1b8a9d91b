#include "vantrel/game/timeline/actions/ExplodeChestAction.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/actions/TryExplodeChestAction.h"
#include "vantrel/game/timeline/actions/view/ChestGlowViewAction.h"

namespace vantrel::game::timeline::actions {

ExplodeChestAction::ExplodeChestAction(std::shared_ptr<GameStone> chest) : _chest(std::move(chest)) {}
ExplodeChestAction::~ExplodeChestAction() = default;

void ExplodeChestAction::added() {
  // Filed once; a second filing must not start a second glow.
  if (_added) return;
  _added = true;
  // Within the run that files it.
  if (factory->fallController) factory->fallController->placeTouched(_chest->posX(), _chest->posY());
  _chest->lockExplode = true;
  _chest->lockCombination = true;
  factory->timeline->addAction(foundation::memory::makeRecycled<view::ChestGlowViewAction>(_chest), 0);
}

void ExplodeChestAction::execute() {
  // It writes nothing itself: the try it runs counts for itself.
  NamedPlacesRun run(factory->fallController);
  // The old mechanics mode opens chests at the cycle end.
  if (factory->chestController && factory->chestController->oldMode()) return;
  factory->timeline->addAction(foundation::memory::makeRecycled<TryExplodeChestAction>(_chest), 0);
}

}  // namespace vantrel::game::timeline::actions
