/*
 * Carries a running motion move on by one step when the timeline runs the action. The lock is
 * given up only when the factory's builder data is present and has oldMode set.
 */
#include "vantrel/game/timeline/actions/MotionNextMoveAction.h"

#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/core/controllers/motion/MotionMove.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions {

MotionNextMoveAction::MotionNextMoveAction(std::shared_ptr<core::controllers::motion::MotionMove> motionMove)
    : _motionMove(std::move(motionMove)) {}
MotionNextMoveAction::~MotionNextMoveAction() = default;

bool MotionNextMoveAction::lockCycle() const {
  return !(factory && factory->fieldBuilderDO && factory->fieldBuilderDO->oldMode);
}

void MotionNextMoveAction::execute() { _motionMove->nextMove(); }

}  // namespace vantrel::game::timeline::actions
