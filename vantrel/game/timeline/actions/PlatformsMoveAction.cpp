/*
 * Shows platforms that have already moved and keeps stones from falling meanwhile. Scheduling the
 * action files the fall lock at once, before the action itself runs. Running it passes the
 * platform list to the view, then files the rebuild of the fall directions and the unlock, both
 * timed from the view's duration.
 */
#include "vantrel/game/timeline/actions/PlatformsMoveAction.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/FallStonesSetLockAction.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/actions/ResetFallDirectionsCacheAction.h"
#include "vantrel/game/timeline/actions/view/PlatformsMoveViewAction.h"

namespace vantrel::game::timeline::actions {

PlatformsMoveAction::PlatformsMoveAction(List moved) : _moved(std::move(moved)) {}
PlatformsMoveAction::~PlatformsMoveAction() { view::PlatformsMoveViewAction::SpareLists::give(_moved); }

void PlatformsMoveAction::added() { factory->timeline->addAction(foundation::memory::makeRecycled<FallStonesSetLockAction>(true), 0); }

void PlatformsMoveAction::execute() {
  // Views and actions filed only (the platforms moved at the cycle end).
  NamedPlacesRun run(factory->fallController);
  GameTimeline& timeline = *factory->timeline;
  // The list goes on to the view, which gives it back.
  auto view = foundation::memory::makeRecycled<view::PlatformsMoveViewAction>(std::move(_moved));
  // A moved-from vector may hold anything valid, so it is emptied before the destructor gives it
  // to the spare lists.
  _moved.clear();
  const float d = view->getDuration();
  timeline.addAction(view, 0);
  // A view of 0.5 s puts both this and the unlock at 0.6 s.
  timeline.addAction(foundation::memory::makeRecycled<ResetFallDirectionsCacheAction>(), d + 0.1f);
  timeline.addAction(foundation::memory::makeRecycled<FallStonesSetLockAction>(false), d + 0.1f);
}

}  // namespace vantrel::game::timeline::actions
