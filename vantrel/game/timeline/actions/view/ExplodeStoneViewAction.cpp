#include "vantrel/game/timeline/actions/view/ExplodeStoneViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/ChestExplostionData.h"

namespace vantrel::game::timeline::actions::view {

ExplodeStoneViewAction::ExplodeStoneViewAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
ExplodeStoneViewAction::~ExplodeStoneViewAction() = default;

}  // namespace vantrel::game::timeline::actions::view
