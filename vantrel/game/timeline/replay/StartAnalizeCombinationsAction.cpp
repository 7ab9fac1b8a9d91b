/*
 * Passes a timeline step on to the hints manager.
 */
#include "vantrel/game/timeline/replay/StartAnalizeCombinationsAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace vantrel::game::timeline::replay {

StartAnalizeCombinationsAction::StartAnalizeCombinationsAction() = default;
StartAnalizeCombinationsAction::~StartAnalizeCombinationsAction() = default;

void StartAnalizeCombinationsAction::execute() {
  // The manager is read from the factory at execution, not construction; if either is null, the
  // action does nothing.
  if (factory && factory->hintsManager) factory->hintsManager->startAnalyzeCombinations();
}

}  // namespace vantrel::game::timeline::replay
