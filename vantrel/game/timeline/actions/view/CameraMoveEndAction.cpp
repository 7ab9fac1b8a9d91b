#include "vantrel/game/timeline/actions/view/CameraMoveEndAction.h"

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::timeline::actions::view {

CameraMoveEndAction::CameraMoveEndAction() = default;
CameraMoveEndAction::~CameraMoveEndAction() = default;

// The board view's glide is its own; the level hears when it ends.
void CameraMoveEndAction::execute() {
  if (!factory || !factory->ed) return;
  graphics::M3GameEvent event(ANIMATION_COMPLETE);
  factory->ed->dispatchEvent(event);
}

}  // namespace vantrel::game::timeline::actions::view
