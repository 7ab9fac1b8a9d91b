/*
 * Puts off building an explode action until this one runs, then files it through the exploder.
 */
#include "vantrel/game/timeline/actions/DelayedAddExplodeAction.h"

#include <utility>

#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"

namespace vantrel::game::timeline::actions {

DelayedAddExplodeAction::DelayedAddExplodeAction(std::shared_ptr<Explosion> explosion, bool lockFall)
    : _explosion(std::move(explosion)), _lockFall(lockFall) {}

DelayedAddExplodeAction::~DelayedAddExplodeAction() = default;

void DelayedAddExplodeAction::execute() {
  if (!factory || !factory->exploder || !_explosion) return;
  Exploder& exploder = *factory->exploder;
  // The delay is read here and counts from this moment: 0.5 means 0.5 after this action runs, not
  // after it was filed.
  exploder.addActionToTimeline(exploder.createExplodeAction(_explosion), _explosion->delay());
}

}  // namespace vantrel::game::timeline::actions
