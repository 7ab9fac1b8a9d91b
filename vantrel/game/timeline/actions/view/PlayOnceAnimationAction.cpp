/*
 * Looks up each stone's view when the action runs and starts its one-shot animation, all in the
 * same call.
 */
#include "vantrel/game/timeline/actions/view/PlayOnceAnimationAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/StoneWrapper.h"

namespace vantrel::game::timeline::actions::view {

PlayOnceAnimationAction::PlayOnceAnimationAction(StoneList stones) : _stones(std::move(stones)) {}
PlayOnceAnimationAction::~PlayOnceAnimationAction() = default;

void PlayOnceAnimationAction::execute() {
  // A stone without a view is skipped and the rest still play; an empty list does nothing.
  for (const auto& stone : _stones)
    if (graphics::StoneWrapper* view = stoneViewOf(factory, stone.get())) view->playOnceAnimation();
}

}  // namespace vantrel::game::timeline::actions::view
