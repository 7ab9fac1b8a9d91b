#include "vantrel/game/timeline/actions/view/ChestGlowViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/ChestExplostionData.h"

namespace vantrel::game::timeline::actions::view {

ChestGlowViewAction::ChestGlowViewAction(std::shared_ptr<GameStone> chest) : _chest(std::move(chest)) {}
ChestGlowViewAction::~ChestGlowViewAction() = default;

}  // namespace vantrel::game::timeline::actions::view
