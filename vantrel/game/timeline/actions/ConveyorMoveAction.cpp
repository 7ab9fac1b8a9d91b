#include "vantrel/game/timeline/actions/ConveyorMoveAction.h"

#include "foundation/memory/Recycler.h"
#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItemPool.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/FallStonesSetLockAction.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#ifdef M3_FALL_NAMED_CHECK
#include "vantrel/game/timeline/actions/NamedChangesCheck.h"
#endif
#include "vantrel/game/timeline/actions/ResetFallDirectionsCacheAction.h"
#include "vantrel/game/timeline/actions/view/ConveyorMoveViewAction.h"

namespace vantrel::game::timeline::actions {

using foundation::memory::makeRecycled;

// Made at every belt move: the list comes from spares and goes back there,
// and the actions it files are recycled.
ConveyorMoveAction::ConveyorMoveAction(const List& moved)
    : _moved(foundation::memory::SpareVectors<List::value_type>::take()) {
  _moved.assign(moved.begin(), moved.end());
}

ConveyorMoveAction::~ConveyorMoveAction() { foundation::memory::SpareVectors<List::value_type>::give(_moved); }

void ConveyorMoveAction::added() { factory->timeline->addAction(makeRecycled<FallStonesSetLockAction>(true), 0); }

void ConveyorMoveAction::execute() {
  // The belts moved at the cycle end, which named their cells; this files
  // the view and the fall lock's end only (what they run counts for
  // itself), and on the headless copy empties the stones' belt paths,
  // which the fall step does not read.
  NamedPlacesRun run(factory->fallController);
#ifdef M3_FALL_NAMED_CHECK
  NamedChangesCheck check(factory->field, factory->fallController, factory->timeline, "the belt move's action");
#endif
  GameTimeline& timeline = *factory->timeline;
  auto view = makeRecycled<view::ConveyorMoveViewAction>(_moved);
  const float d = view->getDuration();
  timeline.addAction(view, 0);
  timeline.addAction(makeRecycled<ResetFallDirectionsCacheAction>(), d);
  timeline.addAction(makeRecycled<FallStonesSetLockAction>(false), d);
  releasePathItemsUnitTest();
}

void ConveyorMoveAction::releasePathItemsUnitTest() {
  if (!factory->field || !factory->field->unitTest) return;
  for (const auto& conveyor : _moved) {
    if (!conveyor) continue;
    for (GameCell* cell : conveyor->union_()) {
      // A belt cell may be left without a stone; the pool takes each path once.
      if (!cell || !cell->getStone()) continue;
      auto& path = cell->getStone()->conveurMove;
      PathItemPool::releasePathItems(path);
      path.clear();
    }
  }
}

}  // namespace vantrel::game::timeline::actions
