/*
 * Queues the switching off of the booster buttons at the start of a cycle. The work goes through
 * the timeline as an action instead of touching the buttons directly.
 */
#include "vantrel/game/controllers/BoostersController.h"

#include "foundation/memory/Recycler.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/DeactivateBoostersAction.h"

namespace vantrel::game::controllers {

BoostersController::BoostersController() = default;
BoostersController::~BoostersController() = default;

void BoostersController::executeCycleStartMechanic() {
  using timeline::actions::view::DeactivateBoostersAction;
  // The action comes from the recycler, since one is needed for every cycle. Without a timeline
  // nothing is queued.
  if (_gameTimeline) _gameTimeline->addAction(foundation::memory::makeRecycled<DeactivateBoostersAction>(), 0);
}

INJECT_CLASS(BoostersController, "com.tramlo.vantrel.game.controllers.BoostersController", nullptr,
    R"({"vars":[{"name":"_gameTimeline","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.timeline.GameTimeline"}]})")
    .ctor<>()
    .field("_gameTimeline", &BoostersController::_gameTimeline);

}  // namespace vantrel::game::controllers
