/*
 * Names the places a mirror update may write to the fall controller, through a NamedPlacesRun, and
 * then has the mirror controller do the update.
 */
#include "vantrel/game/timeline/actions/UpdateMirrorStonesAction.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/controllers/MirrorController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"

namespace vantrel::game::timeline::actions {

UpdateMirrorStonesAction::UpdateMirrorStonesAction() = default;
UpdateMirrorStonesAction::~UpdateMirrorStonesAction() = default;

void UpdateMirrorStonesAction::execute() {
  // Leaves before the run is made, so none is opened for an update that does not happen.
  if (!factory || !factory->mirrorController) return;
  // It writes only the mirror flag of the stones on mirror cells.
  NamedPlacesRun run(factory->fallController);
  for (const GameCell* cell : factory->mirrorController->mirrors()) {
    run.touched(cell->posX(), cell->posY());
    // The stone's position is read from the stone itself: should it differ from the cell's, both
    // places are named.
    if (const GameStone* stone = cell->getStone().get()) run.touched(stone->posX(), stone->posY());
  }
  factory->mirrorController->updateMirrors();
}

}  // namespace vantrel::game::timeline::actions
