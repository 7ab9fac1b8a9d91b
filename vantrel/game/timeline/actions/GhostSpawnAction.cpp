/*
 * Locks newly placed ghosts when the action is filed, then on its run files their view at once and
 * their unlock after UNLOCK_DELAY. The ghosts are kept in a list borrowed from a spare store and
 * returned on destruction.
 */
#include "vantrel/game/timeline/actions/GhostSpawnAction.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/actions/UnlockStonesAction.h"
#include "vantrel/game/timeline/actions/view/GhostSpawnViewAction.h"

namespace vantrel::game::timeline::actions {

GhostSpawnAction::GhostSpawnAction(const StoneList& newGhosts) : _newGhosts(SpareStones::take()) {
  _newGhosts.assign(newGhosts.begin(), newGhosts.end());
}
GhostSpawnAction::~GhostSpawnAction() {
  // A short list (made when no spare waited) would only be outgrown: freed.
  if (_newGhosts.capacity() >= GHOSTS_ROOM) SpareStones::give(_newGhosts);
}

void GhostSpawnAction::added() {
  for (const auto& ghost : _newGhosts) ghost->lockCombination = true;
}

void GhostSpawnAction::execute() {
  if (!factory || !factory->timeline) return;
  // Files the view and the unlock, and writes nowhere.
  NamedPlacesRun run(factory->fallController);
  factory->timeline->addAction(foundation::memory::makeRecycled<view::GhostSpawnViewAction>(_newGhosts), 0);
  // The unlock gets a list of its own: it runs 0.4 s later, when this action may be gone and its
  // list already lent to another spawn.
  UnlockStonesAction::StoneList unlocked = UnlockStonesAction::spareList();
  unlocked.assign(_newGhosts.begin(), _newGhosts.end());
  factory->timeline->addAction(foundation::memory::makeRecycled<UnlockStonesAction>(std::move(unlocked)), UNLOCK_DELAY);
}

}  // namespace vantrel::game::timeline::actions
