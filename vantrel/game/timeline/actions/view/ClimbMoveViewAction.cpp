#include "vantrel/game/timeline/actions/view/ClimbMoveViewAction.h"

#include "vantrel/game/data/ClimbStoneMoveData.h"

namespace vantrel::game::timeline::actions::view {

ClimbMoveViewAction::ClimbMoveViewAction(MoveList moves) : _moves(std::move(moves)) {}
ClimbMoveViewAction::~ClimbMoveViewAction() = default;

}  // namespace vantrel::game::timeline::actions::view
