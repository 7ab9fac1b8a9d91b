/*
 * Disables the booster buttons when the step runs by passing the factory to a shared helper; it
 * keeps no state.
 */
#include "vantrel/game/timeline/actions/view/DeactivateBoostersAction.h"

#include "vantrel/game/timeline/actions/view/BoosterButtons.h"

namespace vantrel::game::timeline::actions::view {

DeactivateBoostersAction::DeactivateBoostersAction() = default;
DeactivateBoostersAction::~DeactivateBoostersAction() = default;

void DeactivateBoostersAction::execute() { disableBoosterButtons(factory); }

}  // namespace vantrel::game::timeline::actions::view
