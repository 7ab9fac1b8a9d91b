/*
 * Registers a plain element that sets up its touch handling on construction.
 */
#include "vantrel/ui/constructor/elements/UISimpleButton.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::ui::constructor::elements {

INJECT_CLASS(UISimpleButton, "com.tramlo.vantrel.ui.constructor.elements.UISimpleButton",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement", "{}")
    .ctor<>();

// Inside a constructor the call cannot reach a subclass's initTouch.
UISimpleButton::UISimpleButton() { initTouch(false); }

}  // namespace vantrel::ui::constructor::elements
