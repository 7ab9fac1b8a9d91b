#include "vantrel/game/timeline/actions/FallStonesSetLockAction.h"

#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/controllers/CombinationsCleanController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"

namespace vantrel::game::timeline::actions {

FallStonesSetLockAction::FallStonesSetLockAction(bool lock) : _lock(lock) {}
FallStonesSetLockAction::~FallStonesSetLockAction() = default;

void FallStonesSetLockAction::execute() {
  // The lock rests the stones' spawn counts, which no kept answer of the
  // fall step reads; the clean controller's lock is its own flag.
  NamedPlacesRun run(factory->fallController);
  if (factory->fieldBuilderDO->oldMode) return;
  factory->fallController->lock(_lock);
  factory->cleanController->lock(_lock);
}

}  // namespace vantrel::game::timeline::actions
