#include "vantrel/game/timeline/actions/view/CameraMoveEndAction.h"

#include "display/tween/Tween.h"
#include "foundation/events/IEventDispatcher.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/graphics/layers/FlareLayer.h"

namespace vantrel::game::timeline::actions::view {

CameraMoveEndAction::CameraMoveEndAction() = default;
CameraMoveEndAction::~CameraMoveEndAction() = default;

void CameraMoveEndAction::execute() {
  if (!factory) return;
  if (graphics::FieldWrapper* board = factory->fieldWrapper) {
    // A glide still under way would pull the board off the camera again.
    tween::Tween::killTweensOf(board->sharedFromThis<graphics::FieldWrapper>());
    board->centerField();
    board->updateMask();
  }
  if (factory->flare) factory->flare->startTimer();
  if (graphics::FieldWrapper* board = factory->fieldWrapper) {
    board->toogleVisibilityOfHelpersLayers(true);
    // The glow keeps its flag through the glide; its picture has no
    // rebuild of its own yet, so showing it again is the rebuild.
    if (board->glowShowed()) board->showGlow();
  }
  if (factory->ed) {
    graphics::M3GameEvent event(ANIMATION_COMPLETE);
    factory->ed->dispatchEvent(event);
  }
}

}  // namespace vantrel::game::timeline::actions::view
