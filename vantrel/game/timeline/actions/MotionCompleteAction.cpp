/*
 * Settles a stone's motion once its swaps have played. The steps already started are replayed on
 * the model in order, then the per-move state is cleared and the motion controller refreshes the
 * stone. Stones without motion info are left alone.
 */
#include "vantrel/game/timeline/actions/MotionCompleteAction.h"

#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/Exploder.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/stones/MotionStoneInfo.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeAction.h"

namespace vantrel::game::timeline::actions {

using core::controllers::motion::MotionController;
using stonesComponents::MotionSwap;

MotionCompleteAction::MotionCompleteAction(std::shared_ptr<GameStone> stone, bool reset)
    : _stone(std::move(stone)), _reset(reset) {}
MotionCompleteAction::~MotionCompleteAction() = default;

// Only the old mode gives false; without a factory or field data the answer is true.
bool MotionCompleteAction::lockCycle() const {
  return !(factory && factory->fieldBuilderDO && factory->fieldBuilderDO->oldMode);
}

void MotionCompleteAction::execute() {
  stones::MotionStoneInfo* info = MotionController::infoOf(_stone.get());
  if (!info) return;
  MotionController* motion = factory->motionController;
  // Clamped to the list: with 3 swaps, an index of -1 gives 0 steps and 5 gives 3.
  const std::size_t started = std::min(static_cast<std::size_t>(std::max(info->swapIndex, 0)), info->swaps.size());
  for (std::size_t i = 0; i < started; ++i) {
    const MotionSwap& step = *info->swaps[i];
    const std::string& type = step.getMotionType();
    if (type == MotionSwap::FINISH) {
      info->finished = true;
      _stone->setLevel(1);
      if (factory->exploder)
        factory->timeline->addAction(factory->createExplodeAction(factory->exploder->createExplosion(_stone, nullptr)),
                                     0);
    } else if (type == MotionSwap::PORTAL_OUT) {
      // The stone moves to the parent of the portal's exit cell and its index restarts at 0 there;
      // the steps after it are dropped with the list.
      if (motion) motion->updateStone(_stone.get(), motion->cellParent(step.getNextCell()));
      info->inPortal = false;
      info->currentIndex = 0;
      break;
    } else if (type == MotionSwap::MOVED) {
      ++info->currentIndex;
    }
  }
  // Cleared only after the loop, which holds references into the swaps.
  info->swaps.clear();
  info->lockCount = 0;
  info->swapIndex = 0;
  info->created = false;
  info->isMoving = false;
  if (motion) {
    // A stone still in a portal keeps its level, and so does a finished one, which was set to 1
    // above.
    if (_reset && !info->inPortal && !info->finished) motion->resetLevel(_stone.get());
    motion->updateMotion(_stone.get());
  }
  if (factory->cameraController) factory->cameraController->permitExecute();
}

}  // namespace vantrel::game::timeline::actions
