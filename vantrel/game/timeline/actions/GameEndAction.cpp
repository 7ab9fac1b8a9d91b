#include "vantrel/game/timeline/actions/GameEndAction.h"

#include "foundation/events/IEventDispatcher.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/NamedChangesCheck.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"
#include "vantrel/graphics/M3GameEvent.h"

namespace vantrel::game::timeline::actions {

GameEndAction::GameEndAction() = default;
GameEndAction::~GameEndAction() = default;

void GameEndAction::execute() {
  // A level still played (the end is filed with a delay after every cycle
  // end that judged it): the status is only read, no place of the board is
  // written, and the fall step keeps its answers across the run.
  NamedPlacesRun run(factory ? factory->fallController : nullptr);
#ifdef M3_FALL_NAMED_CHECK
  NamedChangesCheck check(factory ? factory->field : nullptr, factory ? factory->fallController : nullptr,
                          factory ? factory->timeline : nullptr, "the game end");
#endif
  if (!factory || !factory->field || !factory->ed) return;
  const int status = factory->field->isLevelEnd();
  const char* type = status < 0 ? LEVEL_FAIL : status == 1 ? LEVEL_COMPLETE : nullptr;
  if (!type) return;
  // The end's listeners reach anywhere.
  run.unnamed();
#ifdef M3_FALL_NAMED_CHECK
  check.done(false);
#endif
  graphics::M3GameEvent event(type, foundation::Value(status));
  factory->ed->dispatchEvent(event);
}

}  // namespace vantrel::game::timeline::actions
