#include "vantrel/game/timeline/actions/view/SetVisibleStoneAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

SetVisibleStoneAction::SetVisibleStoneAction(std::shared_ptr<GameStone> stone, bool visible)
    : _stone(std::move(stone)), _visible(visible) {}
SetVisibleStoneAction::~SetVisibleStoneAction() = default;

}  // namespace vantrel::game::timeline::actions::view
