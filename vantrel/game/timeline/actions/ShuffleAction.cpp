/*
 * Runs the timed sequence that shows a shuffle. Scheduling locks the field and falling; execution
 * files the start view at once, the return flight at 1.6 s, and the end and both unlocks at 2.4 s.
 * The actions' stone lists come from a shared pool of spare vectors and go back to it when the
 * actions are destroyed.
 */
#include "vantrel/game/timeline/actions/ShuffleAction.h"

#include <utility>

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/FallStonesSetLockAction.h"
#include "vantrel/game/timeline/actions/ShuffleEndAction.h"
#include "vantrel/game/timeline/actions/ShuffleReverseAction.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"

namespace vantrel::game::timeline::actions {

namespace {
using SpareStones = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, ShuffleAction>;
// A board's stones.
constexpr std::size_t STONES_ROOM = static_cast<std::size_t>(FieldTable::DEFAULT_WIDHT) * FieldTable::DEFAULT_HEIGHT;
}  // namespace

ShuffleAction::StoneList ShuffleAction::spareList() {
  StoneList list = SpareStones::take();
  // A spare list may be new or small; room for a whole board lets later copies fill it without
  // growing.
  if (list.capacity() < STONES_ROOM) list.reserve(STONES_ROOM);
  return list;
}

ShuffleAction::StoneList ShuffleAction::spareCopy(const StoneList& stones) {
  StoneList list = spareList();
  // Copies the pointers, not the stones, so both lists refer to the same stones; assign reuses the
  // room already reserved.
  list.assign(stones.begin(), stones.end());
  return list;
}

// Emptied in order, as the list's own end would let the stones go.
void ShuffleAction::keepList(StoneList& list) noexcept { SpareStones::give(list); }

ShuffleAction::ShuffleAction(StoneList stones) : _stones(std::move(stones)) {}
ShuffleAction::~ShuffleAction() { keepList(_stones); }

// Locks here rather than in execute(), so neither input nor falling can act on the board while the
// shuffle waits its turn.
void ShuffleAction::added() {
  if (!factory || !factory->timeline) return;
  GameTimeline& timeline = *factory->timeline;
  timeline.addAction(foundation::memory::makeRecycled<view::DeactivateFieldAction>(LOCK_KEY), 0);
  timeline.addAction(foundation::memory::makeRecycled<FallStonesSetLockAction>(true), 0);
}

void ShuffleAction::execute() {
  for (const auto& stone : _stones) {
    if (stone) stone->lastStepMove = true;
  }
  if (!factory || !factory->timeline) return;
  GameTimeline& timeline = *factory->timeline;
  timeline.addAction(factory->createShuffleStartAction(_stones), 0);
  // The return flight needs its own list: this action's destructor gives _stones back to the pool,
  // possibly before the 1.6 s have passed.
  timeline.addAction(foundation::memory::makeRecycled<ShuffleReverseAction>(spareCopy(_stones)), REVERSE_DELAY);
  timeline.addAction(foundation::memory::makeRecycled<ShuffleEndAction>(), END_DELAY);
  // The key must be the one used in added(), as it names the lock to release.
  timeline.addAction(foundation::memory::makeRecycled<view::ActivateFieldAction>(LOCK_KEY), END_DELAY);
  timeline.addAction(foundation::memory::makeRecycled<FallStonesSetLockAction>(false), END_DELAY);
}

}  // namespace vantrel::game::timeline::actions
