#include "vantrel/game/timeline/actions/GameEndAction.h"

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::timeline::actions {

GameEndAction::GameEndAction() = default;
GameEndAction::~GameEndAction() = default;

void GameEndAction::execute() {
  if (!factory || !factory->field || !factory->ed) return;
  const int status = factory->field->isLevelEnd();
  const char* type = status < 0 ? LEVEL_FAIL : status == 1 ? LEVEL_COMPLETE : nullptr;
  if (!type) return;
  graphics::M3GameEvent event(type, foundation::Value(status));
  factory->ed->dispatchEvent(event);
}

}  // namespace vantrel::game::timeline::actions
