/*
 * Plays a combination through the factory's swipe animator. execute sets the speed and the hand
 * before it starts the animation, and the completion callback switches the speed-up off again,
 * because the animator is borrowed from the factory and not owned by this action.
 */
#include "vantrel/game/timeline/actions/view/BossAISwipeActionView.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/BossAIMoveAction.h"
#include "vantrel/graphics/SwipeAutoAnimation.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace vantrel::game::timeline::actions::view {

BossAISwipeActionView::BossAISwipeActionView(std::shared_ptr<Combination> combination)
    : _combination(std::move(combination)) {}
BossAISwipeActionView::~BossAISwipeActionView() = default;

void BossAISwipeActionView::execute() {
  graphics::SwipeAutoAnimation* animator = factory->swipeAnimator;
  if (!animator) return;
  animator->speedUp(BossAIMoveAction::speedUp(*factory));
  animator->helpersHand(factory->gameFieldUI ? factory->gameFieldUI->helpersHand() : nullptr);
  // The callback holds a strong reference, so the action lives at least as long as the animator
  // keeps the callback.
  auto self = sharedFromThis<BossAISwipeActionView>();
  animator->startAnimation(_combination, foundation::Callback<void()>::lambda([self] { self->swipeAnimatorComplete(); }));
}

void BossAISwipeActionView::swipeAnimatorComplete() {
  // Looked up again and not captured, since the factory may have no animator by the time the swipe
  // ends.
  if (factory->swipeAnimator) factory->swipeAnimator->speedUp(false);
}

}  // namespace vantrel::game::timeline::actions::view
