/*
 * Hands its factory to the shared booster-button helper, which does nothing if the factory, board
 * screen or boosters panel is absent.
 */
#include "vantrel/game/timeline/actions/view/ActivateBoostersAction.h"

#include "vantrel/game/timeline/actions/view/BoosterButtons.h"

namespace vantrel::game::timeline::actions::view {

ActivateBoostersAction::ActivateBoostersAction() = default;
ActivateBoostersAction::~ActivateBoostersAction() = default;

void ActivateBoostersAction::execute() { enableBoosterButtons(factory); }

}  // namespace vantrel::game::timeline::actions::view
