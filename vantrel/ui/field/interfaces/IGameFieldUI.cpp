/*
 * Registers the board screen and moves panel interfaces with the injection reflection, each under
 * a dotted string name that lookups must match.
 */
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ui/field/interfaces/IMovesPanel.h"

namespace vantrel::ui::field::interfaces {

INJECT_INTERFACE(IGameFieldUI, "com.tramlo.vantrel.ui.field.interfaces.IGameFieldUI", nullptr);
INJECT_INTERFACE(IMovesPanel, "com.tramlo.vantrel.ui.field.interfaces.IMovesPanel", nullptr);

}  // namespace vantrel::ui::field::interfaces
