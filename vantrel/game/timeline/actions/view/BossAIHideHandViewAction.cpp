/*
 * Stops the helper hand that BossAIStartMoveStateViewAction sets up on the same board screen. The
 * factory must be set by then; a missing screen or hand just means nothing to stop.
 */
#include "vantrel/game/timeline/actions/view/BossAIHideHandViewAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/tutorial/HelpersHand.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace vantrel::game::timeline::actions::view {

BossAIHideHandViewAction::BossAIHideHandViewAction() = default;
BossAIHideHandViewAction::~BossAIHideHandViewAction() = default;

void BossAIHideHandViewAction::execute() {
  if (tutorial::HelpersHand* hand = factory->gameFieldUI ? factory->gameFieldUI->helpersHand() : nullptr) hand->stop();
}

}  // namespace vantrel::game::timeline::actions::view
