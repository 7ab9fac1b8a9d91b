#include "vantrel/game/timeline/actions/CreateColorCellsAction.h"

namespace vantrel::game::timeline::actions {

CreateColorCellsAction::CreateColorCellsAction() = default;
CreateColorCellsAction::~CreateColorCellsAction() = default;

}  // namespace vantrel::game::timeline::actions
