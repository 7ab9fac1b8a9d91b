/*
 * Answers false to lockCycle only when the factory has a fieldBuilderDO in oldMode; with either
 * pointer missing it still holds the cycle.
 */
#include "vantrel/game/timeline/actions/ExplodeNoLockAction.h"

#include "vantrel/FieldBuilderDO.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions {

ExplodeNoLockAction::~ExplodeNoLockAction() = default;

bool ExplodeNoLockAction::lockCycle() const {
  return !(factory && factory->fieldBuilderDO && factory->fieldBuilderDO->oldMode);
}

}  // namespace vantrel::game::timeline::actions
