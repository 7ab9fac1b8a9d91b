/*
 * Passes its key to the interaction controller's unlock, after bringing the booster buttons back
 * if the key is FORCE_ALL.
 */
#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/view/BoosterButtons.h"
#include "vantrel/graphics/InteractionController.h"

namespace vantrel::game::timeline::actions::view {

ActivateFieldAction::ActivateFieldAction(std::string unlockFlag) : _unlockFlag(std::move(unlockFlag)) {}
ActivateFieldAction::~ActivateFieldAction() = default;

void ActivateFieldAction::execute() {
  // Apart from the controller check below: the buttons come back even on a board without an
  // interaction controller.
  if (_unlockFlag == FORCE_ALL) enableBoosterButtons(factory);
  if (factory && factory->interactionController) factory->interactionController->unlock(_unlockFlag);
}

}  // namespace vantrel::game::timeline::actions::view
