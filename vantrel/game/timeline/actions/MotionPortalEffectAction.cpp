/*
 * Covers a stone's time inside a portal, with the move doing the work: the fall lock goes first,
 * then the stone is hidden.
 */
#include "vantrel/game/timeline/actions/MotionPortalEffectAction.h"

#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/core/controllers/motion/MotionMove.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions {

MotionPortalEffectAction::MotionPortalEffectAction(std::shared_ptr<core::controllers::motion::MotionMove> motionMove,
                                                   std::shared_ptr<GameStone> stone, float duration)
    : _motionMove(std::move(motionMove)), _stone(std::move(stone)), _duration(duration) {}
MotionPortalEffectAction::~MotionPortalEffectAction() = default;

bool MotionPortalEffectAction::lockCycle() const {
  return !(factory && factory->fieldBuilderDO && factory->fieldBuilderDO->oldMode);
}

void MotionPortalEffectAction::execute() {
  _motionMove->unlockFall();
  _motionMove->setVisibleStone(_stone, false, 0);
  // The passage time is passed on as the delay of the next step, so the stone is hidden for that
  // long before the move continues.
  _motionMove->addNextMoveAction(_duration);
}

}  // namespace vantrel::game::timeline::actions
