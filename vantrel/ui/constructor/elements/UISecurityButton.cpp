/*
 * Registers the button under its class name with UIButton as base and a no-argument constructor,
 * adding no behaviour.
 */
#include "vantrel/ui/constructor/elements/UISecurityButton.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::ui::constructor::elements {

INJECT_CLASS(UISecurityButton, "com.tramlo.vantrel.ui.constructor.elements.UISecurityButton",
             "com.tramlo.vantrel.ui.constructor.elements.UIButton", "{}")
    .ctor<>();

}  // namespace vantrel::ui::constructor::elements
