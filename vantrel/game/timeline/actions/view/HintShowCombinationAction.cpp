#include "vantrel/game/timeline/actions/view/HintShowCombinationAction.h"

#include "vantrel/game/Combination.h"

namespace vantrel::game::timeline::actions::view {

HintShowCombinationAction::HintShowCombinationAction(std::shared_ptr<Combination> combination) : _combination(std::move(combination)) {}
HintShowCombinationAction::~HintShowCombinationAction() = default;

}  // namespace vantrel::game::timeline::actions::view
