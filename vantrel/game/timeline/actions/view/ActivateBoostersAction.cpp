#include "vantrel/game/timeline/actions/view/ActivateBoostersAction.h"

namespace vantrel::game::timeline::actions::view {

ActivateBoostersAction::ActivateBoostersAction() = default;
ActivateBoostersAction::~ActivateBoostersAction() = default;

}  // namespace vantrel::game::timeline::actions::view
