#include "vantrel/game/timeline/actions/view/CameraMoveStartAction.h"

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::timeline::actions::view {

CameraMoveStartAction::CameraMoveStartAction(float moveTime) : _moveTime(moveTime) {}
CameraMoveStartAction::~CameraMoveStartAction() = default;

// The board view's glide is its own; the level hears when it starts.
void CameraMoveStartAction::execute() {
  if (!factory || !factory->ed) return;
  graphics::M3GameEvent event(ANIMATION_START);
  factory->ed->dispatchEvent(event);
}

}  // namespace vantrel::game::timeline::actions::view
