#include "vantrel/game/timeline/actions/view/StartBoostersDropAction.h"

#include "vantrel/game/Explosion.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/CancelBoostersAction.h"
#include "vantrel/game/timeline/actions/DelayedAddExplodeAction.h"
#include "vantrel/game/timeline/actions/FallStonesSetLockAction.h"
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"

namespace vantrel::game::timeline::actions::view {

StartBoostersDropAction::StartBoostersDropAction(ExplosionLists explosions) : _explosions(std::move(explosions)) {}
StartBoostersDropAction::~StartBoostersDropAction() = default;

void StartBoostersDropAction::added() {
  // A booster in use gives way to the dropping start boosters.
  if (factory && factory->timeline) factory->timeline->addAction(std::make_shared<CancelBoostersAction>(), 0);
}

void StartBoostersDropAction::execute() {
  if (!factory || !factory->timeline) return;
  GameTimeline& timeline = *factory->timeline;
  timeline.addAction(std::make_shared<DeactivateFieldAction>("BOOSTER"), 0);
  if (!timeline.cycleStarted()) timeline.startCycle(3);
  for (const auto& list : _explosions)
    for (const auto& explosion : list) timeline.addAction(std::make_shared<DelayedAddExplodeAction>(explosion, true), 0);
  timeline.addAction(std::make_shared<ActivateFieldAction>("BOOSTER"), 0);
  timeline.addAction(std::make_shared<FallStonesSetLockAction>(false), RELEASE_FALL_DELAY);
}

}  // namespace vantrel::game::timeline::actions::view
