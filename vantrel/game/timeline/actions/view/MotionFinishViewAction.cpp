#include "vantrel/game/timeline/actions/view/MotionFinishViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/MotionLayer.h"

namespace vantrel::game::timeline::actions::view {

MotionFinishViewAction::MotionFinishViewAction(std::shared_ptr<stonesComponents::MotionSwap> swap,
                                               std::shared_ptr<GameStone> stone, bool diagonals)
    : _swap(std::move(swap)), _stone(std::move(stone)), _diagonals(diagonals) {}
MotionFinishViewAction::~MotionFinishViewAction() = default;

void MotionFinishViewAction::execute() {
  if (!factory || !factory->motionLayer || !_swap) return;
  GameCell* from = _swap->getCurrentCell();
  GameCell* finish = _swap->getNextCell();
  if (!finish) return;
  const Direction* direction =
      from ? Direction::getDirectionDiagonal(finish->posX() - from->posX(), finish->posY() - from->posY()) : nullptr;
  factory->motionLayer->finishEffect(finish, direction);
}

}  // namespace vantrel::game::timeline::actions::view
