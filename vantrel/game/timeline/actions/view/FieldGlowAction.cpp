/*
 * Turns the field's glow on or off by a flag fixed at construction; without a field wrapper it
 * does nothing.
 */
#include "vantrel/game/timeline/actions/view/FieldGlowAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/FieldWrapper.h"

namespace vantrel::game::timeline::actions::view {

FieldGlowAction::FieldGlowAction(bool show) : _show(show) {}
FieldGlowAction::~FieldGlowAction() = default;

void FieldGlowAction::execute() {
  if (!factory || !factory->fieldWrapper) return;
  if (_show)
    factory->fieldWrapper->showGlow();
  else
    factory->fieldWrapper->hideGlow();
}

}  // namespace vantrel::game::timeline::actions::view
