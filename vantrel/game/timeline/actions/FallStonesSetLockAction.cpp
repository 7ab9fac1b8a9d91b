#include "vantrel/game/timeline/actions/FallStonesSetLockAction.h"

#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/controllers/CombinationsCleanController.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions {

FallStonesSetLockAction::FallStonesSetLockAction(bool lock) : _lock(lock) {}
FallStonesSetLockAction::~FallStonesSetLockAction() = default;

void FallStonesSetLockAction::execute() {
  if (factory->fieldBuilderDO->oldMode) return;
  factory->fallController->lock(_lock);
  factory->cleanController->lock(_lock);
}

}  // namespace vantrel::game::timeline::actions
