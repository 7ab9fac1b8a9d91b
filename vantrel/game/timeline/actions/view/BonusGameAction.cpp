/*
 * Puts the field wrapper into BONUS_STATE, or does nothing without a wrapper; this action has no
 * step that switches the state back.
 */
#include "vantrel/game/timeline/actions/view/BonusGameAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldWrapper.h"

namespace vantrel::game::timeline::actions::view {

BonusGameAction::BonusGameAction() = default;
BonusGameAction::~BonusGameAction() = default;

void BonusGameAction::execute() {
  if (factory && factory->fieldWrapper) factory->fieldWrapper->setState(BONUS_STATE);
}

}  // namespace vantrel::game::timeline::actions::view
