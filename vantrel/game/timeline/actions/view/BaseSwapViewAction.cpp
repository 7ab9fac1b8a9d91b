/*
 * Slides stone views for the swap pictures by giving a pooled move animator a start pose and one
 * or two legs. Views are looked up by their stone, and a stone without one is skipped. Subclasses
 * call hasViews before centreOf or moveStoneTwice, which rely on the factory and stone layer being
 * there; moveStone checks both itself.
 */
#include "vantrel/game/timeline/actions/view/BaseSwapViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/graphics/wrapperAnimators/StoneMoveAnimator.h"

namespace vantrel::game::timeline::actions::view {

using graphics::wrapperAnimators::StoneMoveAnimator;

BaseSwapViewAction::~BaseSwapViewAction() = default;

bool BaseSwapViewAction::hasViews() const { return factory && factory->stonesLayer && factory->stonesLayer->hasViews(); }

// The centre follows the stone's board position, not the place its view is drawn at, so it changes
// as soon as the model moves the stone.
foundation::geom::Point BaseSwapViewAction::centreOf(const GameStone& stone) const {
  return factory->stonesLayer->cellCentre(stone.posX(), stone.posY());
}

void BaseSwapViewAction::moveStone(const GameStone& stone, const foundation::geom::Point& from,
                                   const foundation::geom::Point& to, float duration,
                                   foundation::Callback<void()> onComplete) {
  if (!factory || !factory->stonesLayer) return;
  graphics::StoneWrapper* wrapper = factory->stonesLayer->getStoneWrapper(&stone);
  if (!wrapper) return;
  auto animator = StoneMoveAnimator::borrowObject();
  animator->init(wrapper, StoneMoveAnimator::Pose{from.x, from.y, wrapper->scaleX(), wrapper->rotation()});
  animator->addLeg(StoneMoveAnimator::Pose{to.x, to.y, wrapper->scaleX(), wrapper->rotation()}, duration,
                   StoneMoveAnimator::Ease::QUAD_OUT);
  // Set before play, because a slide with a duration of 0 has no later frame to wait for.
  if (onComplete) animator->onComplete(std::move(onComplete));
  animator->play();
}

void BaseSwapViewAction::moveStoneTwice(const GameStone& stone, const foundation::geom::Point& from,
                                        const foundation::geom::Point& via, const foundation::geom::Point& back,
                                        float leg, bool linear, void (*atSecondLeg)()) {
  graphics::StoneWrapper* wrapper = factory->stonesLayer->getStoneWrapper(&stone);
  if (!wrapper) return;
  const auto ease = linear ? StoneMoveAnimator::Ease::LINEAR : StoneMoveAnimator::Ease::QUAD_OUT;
  // Read once and repeated in all three poses, so only the position changes.
  const float scale = wrapper->scaleX(), rotation = wrapper->rotation();
  auto animator = StoneMoveAnimator::borrowObject();
  animator->init(wrapper, StoneMoveAnimator::Pose{from.x, from.y, scale, rotation});
  animator->addLeg(StoneMoveAnimator::Pose{via.x, via.y, scale, rotation}, leg, ease);
  // Both legs share one length and ease, so the whole picture takes twice `leg`: 0.15 s each way
  // makes 0.3 s.
  animator->addLeg(StoneMoveAnimator::Pose{back.x, back.y, scale, rotation}, leg, ease);
  animator->atSecondLeg(atSecondLeg);
  animator->play();
}

}  // namespace vantrel::game::timeline::actions::view
