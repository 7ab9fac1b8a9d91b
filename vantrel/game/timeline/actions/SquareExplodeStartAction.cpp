/*
 * Launches a square bonus: the bonus processor picks the targets, and each one gets a flight view
 * now and a finish action when that flight ends. The places of the square and of its targets are
 * reported to the run along the way.
 */
#include "vantrel/game/timeline/actions/SquareExplodeStartAction.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/game/timeline/actions/SquareExplodeFinishAction.h"
#include "vantrel/game/timeline/actions/view/SquareExplodeStartViewAction.h"

namespace vantrel::game::timeline::actions {

SquareExplodeStartAction::SquareExplodeStartAction(std::shared_ptr<Explosion> stoneCatExplosion)
    : _stoneCatExplosion(std::move(stoneCatExplosion)) {}
SquareExplodeStartAction::~SquareExplodeStartAction() = default;

void SquareExplodeStartAction::execute() {
  // The square picks its targets and marks them; each flight's end names
  // what it writes.
  NamedPlacesRun run(factory->fallController);
  // The square's place is noted before the processor runs, so it is named even when no targets
  // come back.
  if (const GameStone* stone = _stoneCatExplosion->stone().get()) run.touched(stone->posX(), stone->posY());
  auto targets = factory->bonusProcessor->explodeProcess(_stoneCatExplosion);
  if (!targets) return;
  for (const auto& target : *targets)
    if (const GameStone* stone = target->stone().get()) run.touched(stone->posX(), stone->posY());
  GameTimeline& timeline = *factory->timeline;
  for (const auto& target : *targets) {
    // Each target is timed by its own flight: one lasting 0.7 s lands its explosion at 0.7 s,
    // whatever the others take. The finish action is created now, not on landing, because its
    // constructor is what holds the target's ancestors during the flight.
    auto flight = foundation::memory::makeRecycled<view::SquareExplodeStartViewAction>(target);
    timeline.addAction(flight, 0);
    // The flight has the factory now, so it knows its time.
    timeline.addAction(foundation::memory::makeRecycled<SquareExplodeFinishAction>(target), flight->getDuration());
  }
}

}  // namespace vantrel::game::timeline::actions
