#include "vantrel/game/timeline/actions/CreateClimbCellsAction.h"

namespace vantrel::game::timeline::actions {

CreateClimbCellsAction::CreateClimbCellsAction() = default;
CreateClimbCellsAction::~CreateClimbCellsAction() = default;

}  // namespace vantrel::game::timeline::actions
