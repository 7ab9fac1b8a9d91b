#include "vantrel/game/timeline/actions/view/GhostHideOldAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

GhostHideOldAction::GhostHideOldAction(StoneList stones) : _stones(std::move(stones)) {}
GhostHideOldAction::~GhostHideOldAction() = default;

}  // namespace vantrel::game::timeline::actions::view
