#include "vantrel/game/timeline/actions/ResetFallDirectionsCacheAction.h"

#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/NamedPlacesRun.h"

namespace vantrel::game::timeline::actions {

ResetFallDirectionsCacheAction::ResetFallDirectionsCacheAction() = default;
ResetFallDirectionsCacheAction::~ResetFallDirectionsCacheAction() = default;

void ResetFallDirectionsCacheAction::execute() {
  // Only the fall step's own marks: no place of the board.
  NamedPlacesRun run(factory->fallController);
  factory->fallController->resetPrimaryDirectionsCache();
}

}  // namespace vantrel::game::timeline::actions
