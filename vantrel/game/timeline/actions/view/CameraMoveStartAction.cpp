/*
 * Starts the board's glide to the current camera. execute prepares the view, announces the start
 * and then tweens the board to the offset that target works out from the field's active area and
 * camera. The preparation and the event do not depend on the field, so they still happen when
 * there is no field to take a target from.
 */
#include "vantrel/game/timeline/actions/view/CameraMoveStartAction.h"

#include <cmath>

#include "display/tween/Tween.h"
#include "foundation/events/IEventDispatcher.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldGlow.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/layers/FlareLayer.h"

namespace vantrel::game::timeline::actions::view {

CameraMoveStartAction::CameraMoveStartAction(float moveTime) : _moveTime(moveTime) {}
CameraMoveStartAction::~CameraMoveStartAction() = default;

foundation::geom::Point CameraMoveStartAction::target(const GameField& field) {
  const auto& area = field.activeArea();
  const auto& camera = field.currentCamera();
  if (!area || !camera) return {0, 0};
  // The half span is floored before the camera's position is taken off, so the result is a whole
  // multiple of 64: bounds 9, position 0 and camera 2 give floor(4.5) - 2 = 2, hence 128. A camera
  // past the middle gives a negative offset.
  const int x = (static_cast<int>(std::floor((area->boundsX() - area->posX()) * 0.5)) - camera->posX()) * 64;
  const int y = (static_cast<int>(std::floor((area->boundsY() - area->posY()) * 0.5)) - camera->posY()) * 64;
  return {static_cast<float>(x), static_cast<float>(y)};
}

void CameraMoveStartAction::execute() {
  if (!factory) return;
  graphics::FieldWrapper* board = factory->fieldWrapper;
  if (board) {
    board->toogleVisibilityOfHelpersLayers(false);
    board->updateClipArea(true);
    // The outline of the section being left: off for the glide, the flag
    // kept, so that the move's end draws it round the new section.
    if (graphics::FieldGlow* glow = board->fieldGlow()) glow->hideGlow();
  }
  if (factory->flare) factory->flare->stopTimer();
  if (factory->ed) {
    graphics::M3GameEvent event(ANIMATION_START);
    factory->ed->dispatchEvent(event);
  }
  if (!board || !factory->field) return;
  const foundation::geom::Point to = target(*factory->field);
  // The tween's target has to be the board object itself: CameraMoveEndAction kills a glide still
  // under way by that same object.
  tween::Tween::to(board->sharedFromThis<graphics::FieldWrapper>(), _moveTime, board->moveFieldToVars(to.x, to.y));
}

}  // namespace vantrel::game::timeline::actions::view
