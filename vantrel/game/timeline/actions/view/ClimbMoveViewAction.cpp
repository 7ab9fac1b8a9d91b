/*
 * Turns climber moves that the model has already made into slides on screen. execute walks the
 * list, and moveTween starts the climber's animation and queues a slide for it and, where there is
 * one, for the stone it changed places with. Both slides get the same delay and duration, so the
 * two cross.
 */
#include "vantrel/game/timeline/actions/view/ClimbMoveViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/data/ClimbStoneMoveData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/MoveStoneSwapActionView.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/gfx/BaseStoneGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "vantrel/graphics/layers/CellsLayer.h"

namespace vantrel::game::timeline::actions::view {

ClimbMoveViewAction::ClimbMoveViewAction(MoveList climsToMove) : _climsToMove(std::move(climsToMove)) {}
ClimbMoveViewAction::~ClimbMoveViewAction() = default;

void ClimbMoveViewAction::execute() {
  // moveTween uses the timeline unchecked and relies on this test.
  if (!factory || !factory->timeline) return;
  for (const auto& move : _climsToMove)
    if (move && move->climb) moveTween(*move);
}

void ClimbMoveViewAction::moveTween(const data::ClimbStoneMoveData& move) {
  using graphics::layers::CellsLayer;
  GameStone& climb = *move.climb;
  if (graphics::StoneWrapper* wrapper = stoneViewOf(factory, &climb))
    if (wrapper->view()) wrapper->view()->playAnimation(graphics::gfx::PlayAnimationData(MOVE_ANIMATION, 0));
  // The model has moved both already: the climber stands on its new cell.
  const foundation::geom::Point a = CellsLayer::getPointStatic(climb.posX(), climb.posY());
  // The old cell has to come from the move record. For a climber that went from (3, 4) to (3, 3),
  // b is the point of (3, 4) and a that of (3, 3), so its slide runs from b to a.
  const foundation::geom::Point b = CellsLayer::getPointStatic(move.startX, move.startY);
  GameTimeline& timeline = *factory->timeline;
  timeline.addAction(std::make_shared<MoveStoneSwapActionView>(move.climb, b, a, DURATION), 0);
  // An empty stone gets no slide. Any other starts at the climber's new cell and ends where the
  // model now has it.
  if (move.stone && move.stone->stoneType() != StoneType::EMPTY) {
    const GameStone& stone = *move.stone;
    timeline.addAction(std::make_shared<MoveStoneSwapActionView>(
                           move.stone, a, CellsLayer::getPointStatic(stone.posX(), stone.posY()), DURATION),
                       0);
  }
}

}  // namespace vantrel::game::timeline::actions::view
