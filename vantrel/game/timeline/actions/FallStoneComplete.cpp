/*
 * Ends a fall step for one stone and for those that joined it. The first stone sits in its own
 * field and the joined ones in a list borrowed from a spare store, so a step end that nobody joins
 * needs no list. An instance filed bare goes back to its owner's spares through share() or
 * letGo().
 */
#include "vantrel/game/timeline/actions/FallStoneComplete.h"

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions {

namespace {
using MoreStones = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, FallStoneComplete>;
}

FallStoneComplete::FallStoneComplete(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
FallStoneComplete::~FallStoneComplete() { MoreStones::give(_more); }

void FallStoneComplete::takeMore() { _more = MoreStones::take(); }

GameTimeline::ActionPtr FallStoneComplete::share() {
  std::shared_ptr<FallStoneComplete> shared = foundation::memory::makeRecycled<FallStoneComplete>(std::move(_stone));
  shared->_more = std::move(_more);
  _more = {};
  shared->init(factory);
  // Handed back only after its stones have moved out: reuse() replaces the stone but leaves the
  // joined list as it is.
  if (_spares != nullptr) _spares->push_back(this);
  return shared;
}

void FallStoneComplete::letGo() {
  MoreStones::give(_more);
  _stone.reset();
  if (_spares != nullptr) _spares->push_back(this);
}

void FallStoneComplete::execute() {
  // Set first, because FallStonesAction reads it to keep further stones from joining a step end
  // that has already run.
  _executed = true;
  AbstractStonePathfinder* finder = factory ? factory->fallController : nullptr;
  if (finder) finder->placesActionRan();
  free(*_stone, finder);
  for (const std::shared_ptr<GameStone>& stone : _more) free(*stone, finder);
}

void FallStoneComplete::free(GameStone& stone, AbstractStonePathfinder* finder) {
  // A landing writes the stone's flags only (the spawn cell's lock is read
  // by no kept answer).
  if (finder) finder->placeFlagsTouched(stone.posX(), stone.posY());
  stone.lockFall = false;
  // A square is flying to it: it must not match before it is hit.
  if (!stone.destroyFromSquare) stone.lockCombination = false;
  stone.lastStepMove = true;
  stone.finishFall = true;
  stone.isMoving = false;
  // The cell that spawned the stone stays locked until this landing; clearing the pointer makes
  // later landings skip it.
  if (stone.spawnedCell) {
    stone.spawnedCell->spawnLocked = false;
    stone.spawnedCell = nullptr;
  }
}

}  // namespace vantrel::game::timeline::actions
