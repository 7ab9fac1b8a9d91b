#include "vantrel/game/timeline/actions/view/BlockedSwapViewAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

BlockedSwapViewAction::BlockedSwapViewAction(std::shared_ptr<GameStone> stone, const Direction* direction) : _stone(std::move(stone)), _direction(direction) {}
BlockedSwapViewAction::~BlockedSwapViewAction() = default;

float BlockedSwapViewAction::getDuration() const { return 2 * NUDGE_TIME; }

}  // namespace vantrel::game::timeline::actions::view
