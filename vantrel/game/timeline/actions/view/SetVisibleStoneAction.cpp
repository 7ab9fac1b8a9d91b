/*
 * Looks up a stone's view when the action runs, not when it is made, and sets both of the view's
 * visibility switches to the same value.
 */
#include "vantrel/game/timeline/actions/view/SetVisibleStoneAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/StoneWrapper.h"

namespace vantrel::game::timeline::actions::view {

SetVisibleStoneAction::SetVisibleStoneAction(std::shared_ptr<GameStone> stone, bool visible)
    : _stone(std::move(stone)), _visible(visible) {}
SetVisibleStoneAction::~SetVisibleStoneAction() = default;

void SetVisibleStoneAction::execute() {
  graphics::StoneWrapper* view = stoneViewOf(factory, _stone.get());
  // A stone with no wrapper, or a wrapper with no view, is skipped; the request is not remembered
  // for later.
  if (!view || !view->view()) return;
  view->setVisibleEx(_visible);
  view->setGfxVisible(_visible);
}

bool SetVisibleStoneAction::lockCycle() const { return locksCycleInMode(factory); }

}  // namespace vantrel::game::timeline::actions::view
