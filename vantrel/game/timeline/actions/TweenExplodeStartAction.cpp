/*
 * Turns one explosion into follow-up work: the bonus processor resolves it into targets, and each
 * target gets its own ExplodeNoLockAction on the timeline, so nothing explodes directly in this
 * call.
 */
#include "vantrel/game/timeline/actions/TweenExplodeStartAction.h"

#include "foundation/memory/Recycler.h"
#include "vantrel/game/BonusProcessor.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeNoLockAction.h"

namespace vantrel::game::timeline::actions {

TweenExplodeStartAction::TweenExplodeStartAction(std::shared_ptr<Explosion> explosion)
    : _explosion(std::move(explosion)) {}
TweenExplodeStartAction::~TweenExplodeStartAction() = default;

void TweenExplodeStartAction::execute() {
  auto targets = factory->bonusProcessor->explodeProcess(_explosion);
  // The result can be null, not just empty, so it is tested before the loop dereferences it.
  if (!targets) return;
  for (const auto& target : *targets) factory->timeline->addAction(foundation::memory::makeRecycled<ExplodeNoLockAction>(target), 0);
}

}  // namespace vantrel::game::timeline::actions
