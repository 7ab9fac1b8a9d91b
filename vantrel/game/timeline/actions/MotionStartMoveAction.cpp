/*
 * Hands one planned swap to the motion move when the timeline reaches it; the action itself keeps
 * no progress. As with the other motion actions, the cycle is locked unless oldMode is set, and a
 * missing factory or builder data also means locked.
 */
#include "vantrel/game/timeline/actions/MotionStartMoveAction.h"

#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/core/controllers/motion/MotionMove.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions {

MotionStartMoveAction::MotionStartMoveAction(std::shared_ptr<core::controllers::motion::MotionMove> motionMove,
                                             std::shared_ptr<stonesComponents::MotionSwap> swap)
    : _motionMove(std::move(motionMove)), _swap(std::move(swap)) {}
MotionStartMoveAction::~MotionStartMoveAction() = default;

bool MotionStartMoveAction::lockCycle() const {
  return !(factory && factory->fieldBuilderDO && factory->fieldBuilderDO->oldMode);
}

void MotionStartMoveAction::execute() { _motionMove->startMove(_swap); }

}  // namespace vantrel::game::timeline::actions
