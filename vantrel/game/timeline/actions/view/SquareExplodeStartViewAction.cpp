/*
 * Adds a second handle on the explosion to the start-effect action, whose execute and duration it
 * inherits unchanged.
 */
#include "vantrel/game/timeline/actions/view/SquareExplodeStartViewAction.h"

namespace vantrel::game::timeline::actions::view {

// The base is built first, so it has its copy before the move empties the parameter.
SquareExplodeStartViewAction::SquareExplodeStartViewAction(std::shared_ptr<Explosion> explosion)
    : ShowStoneStartEffectAction(explosion), _targetExplosion(std::move(explosion)) {}

SquareExplodeStartViewAction::~SquareExplodeStartViewAction() = default;

}  // namespace vantrel::game::timeline::actions::view
