/*
 * Plays the effect of the finish cell that a motion stone stands on, in the direction of the
 * swap's step; without a factory, motion layer, swap, stone or cell it does nothing.
 */
#include "vantrel/game/timeline/actions/view/MotionFinishViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/core/controllers/motion/MotionMove.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/view/StoneViews.h"
#include "vantrel/graphics/layers/MotionLayer.h"

namespace vantrel::game::timeline::actions::view {

MotionFinishViewAction::MotionFinishViewAction(std::shared_ptr<stonesComponents::MotionSwap> swap,
                                               std::shared_ptr<GameStone> stone, bool diagonals)
    : _swap(std::move(swap)), _stone(std::move(stone)), _diagonals(diagonals) {}
MotionFinishViewAction::~MotionFinishViewAction() = default;

void MotionFinishViewAction::execute() {
  if (!factory || !factory->motionLayer || !_swap || !_stone) return;
  // The stone's position is read when the action runs, not when it is made, so the model must
  // already have the stone on its finish by then.
  GameCell* finish = cellAt(factory, _stone->posX(), _stone->posY());
  if (!finish) return;
  factory->motionLayer->finishEffect(finish, core::controllers::motion::MotionMove::getDirection(*_swap, _diagonals));
}

bool MotionFinishViewAction::lockCycle() const { return locksCycleInMode(factory); }

}  // namespace vantrel::game::timeline::actions::view
