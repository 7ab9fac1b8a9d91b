/*
 * Gives the score layer the combo score as it stands when the action runs, not when it was made;
 * without a score layer or score controller it does nothing.
 */
#include "vantrel/game/timeline/actions/view/ShowComplementAction.h"

#include "vantrel/game/ScoreController.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/ScoreLayer.h"

namespace vantrel::game::timeline::actions::view {

ShowComplementAction::ShowComplementAction() = default;
ShowComplementAction::~ShowComplementAction() = default;

void ShowComplementAction::execute() {
  if (factory && factory->scoreLayer && factory->scoreController)
    factory->scoreLayer->showComplement(factory->scoreController->getScoresCombo());
}

}  // namespace vantrel::game::timeline::actions::view
