#include "vantrel/game/timeline/actions/view/UpdateCellsAction.h"

namespace vantrel::game::timeline::actions::view {

UpdateCellsAction::UpdateCellsAction(std::vector<GameCell*> cells) : _cells(std::move(cells)) {}
UpdateCellsAction::~UpdateCellsAction() = default;

}  // namespace vantrel::game::timeline::actions::view
