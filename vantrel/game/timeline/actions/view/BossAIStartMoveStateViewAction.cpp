/*
 * Shows the opponent's chosen move with the helper hand: the combination supplies the stone and
 * direction, which become a cell point and the name of a hand state.
 */
#include "vantrel/game/timeline/actions/view/BossAIStartMoveStateViewAction.h"

#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/tutorial/HelpersHand.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace vantrel::game::timeline::actions::view {

BossAIStartMoveStateViewAction::BossAIStartMoveStateViewAction(std::shared_ptr<Combination> combination)
    : _combination(std::move(combination)) {}
BossAIStartMoveStateViewAction::~BossAIStartMoveStateViewAction() = default;

// Compares pointers, not coordinates, so only the four shared Direction objects give a swipe. Null
// or a diagonal falls through to "tap", as for a move without a swipe.
std::string BossAIStartMoveStateViewAction::directionToHandDirection(const Direction* direction) const {
  if (direction == Direction::TOP) return "swipe_up_boss";
  if (direction == Direction::RIGHT) return "swipe_right_boss";
  if (direction == Direction::LEFT) return "swipe_left_boss";
  if (direction == Direction::BOTTOM) return "swipe_down_boss";
  return "tap";
}

void BossAIStartMoveStateViewAction::execute() {
  tutorial::HelpersHand* hand = factory->gameFieldUI ? factory->gameFieldUI->helpersHand() : nullptr;
  const GameStone* stone = _combination->stone();
  if (!hand || !stone) return;
  // The cells layer both supplies the point and is handed to the hand with it; without one the
  // hand gets a null layer and a default point.
  const foundation::geom::Point point = factory->cellsLayer ? factory->cellsLayer->getPoint(stone->posX(), stone->posY())
                                                            : foundation::geom::Point();
  hand->setState(directionToHandDirection(_combination->direction()), factory->cellsLayer, point, 0);
}

}  // namespace vantrel::game::timeline::actions::view
