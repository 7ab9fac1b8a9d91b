/*
 * Plays the move of blocks whose paths are already set and files the field's activation for the
 * moment that view ends. The list of blocks is borrowed from a pool of spares for the action's
 * lifetime.
 */
#include "vantrel/game/timeline/actions/SwapblockMoveAction.h"

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/SwapblockMoveViewAction.h"

namespace vantrel::game::timeline::actions {

namespace {
using Spares = foundation::memory::SpareVectors<SwapblockMoveAction::List::value_type, SwapblockMoveAction>;
}  // namespace

// Filling a spare list reuses its storage, and the caller's list stays untouched. The destructor
// must give the list back for the next action to profit.
SwapblockMoveAction::SwapblockMoveAction(const List& swapblocks) : _swapblocks(Spares::take()) {
  _swapblocks.assign(swapblocks.begin(), swapblocks.end());
}
SwapblockMoveAction::~SwapblockMoveAction() { Spares::give(_swapblocks); }

void SwapblockMoveAction::execute() {
  // Views only are filed; the fall step is told the places the blocks left
  // and reached (their cells' block lists changed at the cycle end).
  NamedPlacesRun run(factory->fallController);
  // Only the ends of a path are named: for (1,1), (1,2), (1,3) the middle place is left out. Empty
  // paths must be skipped, since front() and back() need at least one item.
  for (const auto& swapblock : _swapblocks)
    if (swapblock && !swapblock->path.empty()) {
      run.touched(swapblock->path.front()->posX, swapblock->path.front()->posY);
      run.touched(swapblock->path.back()->posX, swapblock->path.back()->posY);
    }
  GameTimeline& timeline = *factory->timeline;
  auto view = foundation::memory::makeRecycled<view::SwapblockMoveViewAction>(_swapblocks);
  const float d = view->getDuration();
  timeline.addAction(view, 0);
  timeline.addAction(foundation::memory::makeRecycled<view::ActivateFieldAction>(SWAPLOCK), d);
}

}  // namespace vantrel::game::timeline::actions
