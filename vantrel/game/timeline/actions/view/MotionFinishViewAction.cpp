#include "vantrel/game/timeline/actions/view/MotionFinishViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"

namespace vantrel::game::timeline::actions::view {

MotionFinishViewAction::MotionFinishViewAction(std::shared_ptr<stonesComponents::MotionSwap> swap,
                                               std::shared_ptr<GameStone> stone, bool diagonals)
    : _swap(std::move(swap)), _stone(std::move(stone)), _diagonals(diagonals) {}
MotionFinishViewAction::~MotionFinishViewAction() = default;

}  // namespace vantrel::game::timeline::actions::view
