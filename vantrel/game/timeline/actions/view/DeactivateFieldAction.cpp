/*
 * Locks board input under the key given at construction, then has the booster buttons turned off.
 */
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/view/BoosterButtons.h"
#include "vantrel/graphics/InteractionController.h"

namespace vantrel::game::timeline::actions::view {

DeactivateFieldAction::DeactivateFieldAction(std::string lockFlag) : _lockFlag(std::move(lockFlag)) {}
DeactivateFieldAction::~DeactivateFieldAction() = default;

void DeactivateFieldAction::execute() {
  // Without an interaction controller only the lock is skipped; the buttons still go off.
  if (factory && factory->interactionController) factory->interactionController->lock(_lockFlag);
  disableBoosterButtons(factory);
}

}  // namespace vantrel::game::timeline::actions::view
