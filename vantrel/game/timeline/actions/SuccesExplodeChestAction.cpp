/*
 * Ends one chest's wait in a single run: the chest leaves the controller's waiting list, loses its
 * explode and combination locks and has remove() called on its chest data. Only then are the
 * follow-ups filed on the timeline, so they find the chest already released.
 */
#include "vantrel/game/timeline/actions/SuccesExplodeChestAction.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/ChestController.h"
#include "vantrel/game/stonesComponents/ChestData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/actions/UnlockFallAction.h"
#include "vantrel/game/timeline/actions/view/ExplodeStoneViewAction.h"

namespace vantrel::game::timeline::actions {

SuccesExplodeChestAction::SuccesExplodeChestAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
SuccesExplodeChestAction::~SuccesExplodeChestAction() = default;

void SuccesExplodeChestAction::execute() {
  GameStone& chest = *_stone;
  // The chest is all it writes; what it files counts for itself.
  NamedPlacesRun run(factory->fallController);
  run.touched(chest.posX(), chest.posY());
  if (factory->chestController) factory->chestController->removeWaitedChest(_stone);
  chest.lockExplode = false;
  chest.lockCombination = false;
  if (chest.chestData && chest.chestData->remove()) chest.chestData->destroyed = true;
  // A destroyed chest that is indestructible or still has a level gets no fall unlock from here.
  // The unlock waits for the stone type's own delay, while the view below is filed at 0 in every
  // case.
  if (chest.isDestroyed() && !chest.isIndestructible() && chest.getLevel() < 1)
    factory->timeline->addAction(foundation::memory::makeRecycled<UnlockFallAction>(_stone), chest.stoneType()->unlockFallDelay);
  factory->timeline->addAction(foundation::memory::makeRecycled<view::ExplodeStoneViewAction>(_stone), 0);
}

}  // namespace vantrel::game::timeline::actions
