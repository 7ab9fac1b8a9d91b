#include "vantrel/game/timeline/actions/view/SwipeUpdateViewAction.h"

namespace vantrel::game::timeline::actions::view {

SwipeUpdateViewAction::SwipeUpdateViewAction(GameStone* swipeStone, StoneList chain, StoneList visible)
    : _swipeStone(swipeStone), _chain(std::move(chain)), _visible(std::move(visible)) {}
SwipeUpdateViewAction::~SwipeUpdateViewAction() = default;

}  // namespace vantrel::game::timeline::actions::view
