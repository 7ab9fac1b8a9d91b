#include "vantrel/game/timeline/actions/UnlockStonesAction.h"

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/KeptRoom.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"

namespace vantrel::game::timeline::actions {

namespace {
using SpareStones = foundation::memory::SpareVectors<UnlockStonesAction::StoneList::value_type, UnlockStonesAction>;
// A chest's stone, a swap's two or a few ghosts per list; every place of a
// board may wait on its unlock at once.
constexpr std::size_t LIST_ROOM = 16;
constexpr std::size_t PEAK_LISTS = 81;
}  // namespace

UnlockStonesAction::UnlockStonesAction(StoneList stones) : _stones(std::move(stones)) {}
UnlockStonesAction::~UnlockStonesAction() {
  // A short list (one copied by its filer) would only be outgrown: freed.
  if (_stones.capacity() < LIST_ROOM) return;
  SpareStones::give(_stones);
}

UnlockStonesAction::StoneList UnlockStonesAction::spareList() { return SpareStones::take(); }

void UnlockStonesAction::keepRoom() { keptRoom::keepLists<SpareStones>(PEAK_LISTS, LIST_ROOM); }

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
