#include "vantrel/game/timeline/actions/view/InkwellSpawnInkViewAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

InkwellSpawnInkViewAction::InkwellSpawnInkViewAction(std::shared_ptr<GameStone> inkwell, GameCell* cell)
    : _inkwell(std::move(inkwell)), _cell(cell) {}
InkwellSpawnInkViewAction::~InkwellSpawnInkViewAction() = default;

}  // namespace vantrel::game::timeline::actions::view
