#include "vantrel/game/timeline/actions/view/GhostSpawnViewAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

GhostSpawnViewAction::GhostSpawnViewAction(StoneList stones) : _stones(std::move(stones)) {}
GhostSpawnViewAction::~GhostSpawnViewAction() = default;

}  // namespace vantrel::game::timeline::actions::view
