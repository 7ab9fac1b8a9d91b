/*
 * Passes one explosion to the score layer when the action runs; a missing factory, score layer or
 * explosion makes it a no-op, so callers need not check first.
 */
#include "vantrel/game/timeline/actions/view/ShowExplosionScoreAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/ScoreLayer.h"

namespace vantrel::game::timeline::actions::view {

ShowExplosionScoreAction::ShowExplosionScoreAction(std::shared_ptr<Explosion> explosion)
    : _explosion(std::move(explosion)) {}
ShowExplosionScoreAction::~ShowExplosionScoreAction() = default;

void ShowExplosionScoreAction::execute() {
  if (factory && factory->scoreLayer && _explosion) factory->scoreLayer->showScores(_explosion);
}

}  // namespace vantrel::game::timeline::actions::view
