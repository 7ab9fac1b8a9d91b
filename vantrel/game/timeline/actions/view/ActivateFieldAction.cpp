#include "vantrel/game/timeline/actions/view/ActivateFieldAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/InteractionController.h"

namespace vantrel::game::timeline::actions::view {

ActivateFieldAction::ActivateFieldAction(std::string unlockFlag) : _unlockFlag(std::move(unlockFlag)) {}
ActivateFieldAction::~ActivateFieldAction() = default;

void ActivateFieldAction::execute() {
  // The booster buttons come back with the board panel; until then only the
  // board's input locks are lifted.
  if (factory && factory->interactionController) factory->interactionController->unlock(_unlockFlag);
}

}  // namespace vantrel::game::timeline::actions::view
