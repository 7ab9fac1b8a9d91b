#include "vantrel/game/timeline/actions/view/DeactivateBoostersAction.h"

namespace vantrel::game::timeline::actions::view {

DeactivateBoostersAction::DeactivateBoostersAction() = default;
DeactivateBoostersAction::~DeactivateBoostersAction() = default;

}  // namespace vantrel::game::timeline::actions::view
