/*
 * Queues the three parts of a camera move: the glide's start now, then its end and the waiting
 * explosions after CAMERA_MOVE_TIME. Without a factory or timeline it does nothing.
 */
#include "vantrel/game/timeline/actions/CameraMoveAction.h"

#include <memory>

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/ExplodeAfterCameraAction.h"
#include "vantrel/game/timeline/actions/view/CameraMoveEndAction.h"
#include "vantrel/game/timeline/actions/view/CameraMoveStartAction.h"

namespace vantrel::game::timeline::actions {

CameraMoveAction::CameraMoveAction() = default;
CameraMoveAction::~CameraMoveAction() = default;

void CameraMoveAction::execute() {
  GameTimeline* timeline = factory ? factory->timeline : nullptr;
  if (!timeline) return;
  timeline->addAction(std::make_shared<view::CameraMoveStartAction>(CAMERA_MOVE_TIME), 0);
  // Both later actions use the length given to the glide; a shorter delay would explode stones
  // while the board still moves.
  timeline->addAction(std::make_shared<view::CameraMoveEndAction>(), CAMERA_MOVE_TIME);
  timeline->addAction(std::make_shared<ExplodeAfterCameraAction>(), CAMERA_MOVE_TIME);
}

}  // namespace vantrel::game::timeline::actions
