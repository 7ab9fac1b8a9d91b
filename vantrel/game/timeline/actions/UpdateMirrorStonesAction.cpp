#include "vantrel/game/timeline/actions/UpdateMirrorStonesAction.h"

#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions {

UpdateMirrorStonesAction::UpdateMirrorStonesAction() = default;
UpdateMirrorStonesAction::~UpdateMirrorStonesAction() = default;

void UpdateMirrorStonesAction::execute() {
  if (factory && factory->mirrorController) factory->mirrorController->updateMirrors();
}

}  // namespace vantrel::game::timeline::actions
