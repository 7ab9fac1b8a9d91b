#include "vantrel/game/timeline/actions/UnlockStonesAction.h"

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"

namespace vantrel::game::timeline::actions {

UnlockStonesAction::UnlockStonesAction(StoneList stones) : _stones(std::move(stones)) {}
UnlockStonesAction::~UnlockStonesAction() {
  // A short list (one copied by its filer) would only be outgrown: freed.
  if (_stones.capacity() < LIST_ROOM) return;
  SpareStones::give(_stones);
}

UnlockStonesAction::StoneList UnlockStonesAction::spareList() { return SpareStones::take(); }

void UnlockStonesAction::execute() {
  // Its stones are all it writes.
  NamedPlacesRun run(factory ? factory->fallController : nullptr);
  for (const auto& stone : _stones) {
    run.touched(stone->posX(), stone->posY());
    stone->lockFall = false;
    stone->lockCombination = false;
  }
}

}  // namespace vantrel::game::timeline::actions
