/*
 * Passes one combination to the hints layer as a regular hint, and does nothing if either is
 * absent. The action shares ownership of the combination, so it lasts at least as long as the
 * action.
 */
#include "vantrel/game/timeline/actions/view/HintShowCombinationAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/HintsLayer.h"

namespace vantrel::game::timeline::actions::view {

HintShowCombinationAction::HintShowCombinationAction(std::shared_ptr<Combination> combination)
    : _combination(std::move(combination)) {}
HintShowCombinationAction::~HintShowCombinationAction() = default;

void HintShowCombinationAction::execute() {
  if (factory && factory->hintsLayer && _combination) factory->hintsLayer->showRegular(_combination);
}

}  // namespace vantrel::game::timeline::actions::view
