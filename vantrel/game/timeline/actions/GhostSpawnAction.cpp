#include "vantrel/game/timeline/actions/GhostSpawnAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/actions/UnlockStonesAction.h"
#include "vantrel/game/timeline/actions/view/GhostSpawnViewAction.h"

namespace vantrel::game::timeline::actions {

GhostSpawnAction::GhostSpawnAction(StoneList newGhosts) : _newGhosts(std::move(newGhosts)) {}
GhostSpawnAction::~GhostSpawnAction() = default;

void GhostSpawnAction::added() {
  for (const auto& ghost : _newGhosts) ghost->lockCombination = true;
}

void GhostSpawnAction::execute() {
  if (!factory || !factory->timeline) return;
  // Files the view and the unlock, and writes nowhere.
  NamedPlacesRun run(factory->fallController);
  factory->timeline->addAction(std::make_shared<view::GhostSpawnViewAction>(_newGhosts), 0);
  factory->timeline->addAction(std::make_shared<UnlockStonesAction>(_newGhosts), UNLOCK_DELAY);
}

}  // namespace vantrel::game::timeline::actions
