#include "vantrel/game/timeline/ReplayBaseAction.h"

namespace vantrel::game::timeline {

ReplayBaseAction::ReplayBaseAction() = default;
ReplayBaseAction::~ReplayBaseAction() = default;

}  // namespace vantrel::game::timeline
