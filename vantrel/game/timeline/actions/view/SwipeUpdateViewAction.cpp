/*
 * Hands the swipe stone, the chain and the visible list, held since construction, to the swipe
 * view when the action runs.
 */
#include "vantrel/game/timeline/actions/view/SwipeUpdateViewAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/SwipeViewController.h"

namespace vantrel::game::timeline::actions::view {

SwipeUpdateViewAction::SwipeUpdateViewAction(GameStone* swipeStone, StoneList chain, StoneList visible)
    : _swipeStone(swipeStone), _chain(std::move(chain)), _visible(std::move(visible)) {}
SwipeUpdateViewAction::~SwipeUpdateViewAction() = default;

void SwipeUpdateViewAction::execute() {
  // The view gets pointers to this action's own lists, valid only while the action lives.
  if (factory && factory->swipeView) factory->swipeView->updateShowed(_swipeStone, &_chain, &_visible);
}

}  // namespace vantrel::game::timeline::actions::view
