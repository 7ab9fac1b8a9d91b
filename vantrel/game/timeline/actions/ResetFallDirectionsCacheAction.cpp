#include "vantrel/game/timeline/actions/ResetFallDirectionsCacheAction.h"

#include "vantrel/game/AbstractStonePathfinder.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions {

ResetFallDirectionsCacheAction::ResetFallDirectionsCacheAction() = default;
ResetFallDirectionsCacheAction::~ResetFallDirectionsCacheAction() = default;

void ResetFallDirectionsCacheAction::execute() { factory->fallController->resetPrimaryDirectionsCache(); }

}  // namespace vantrel::game::timeline::actions
