#include "vantrel/game/timeline/actions/view/ChestSpawnEndViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/ChestExplostionData.h"

namespace vantrel::game::timeline::actions::view {

ChestSpawnEndViewAction::ChestSpawnEndViewAction(std::shared_ptr<GameStone> spawned, std::shared_ptr<GameStone> replaced) : _spawned(std::move(spawned)), _replaced(std::move(replaced)) {}
ChestSpawnEndViewAction::~ChestSpawnEndViewAction() = default;

}  // namespace vantrel::game::timeline::actions::view
