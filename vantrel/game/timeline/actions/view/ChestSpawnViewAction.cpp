#include "vantrel/game/timeline/actions/view/ChestSpawnViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/ChestExplostionData.h"

namespace vantrel::game::timeline::actions::view {

ChestSpawnViewAction::ChestSpawnViewAction(std::shared_ptr<data::ChestExplostionData> data) : _data(std::move(data)) {}
ChestSpawnViewAction::~ChestSpawnViewAction() = default;

}  // namespace vantrel::game::timeline::actions::view
