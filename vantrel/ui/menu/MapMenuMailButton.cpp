/*
 * Narrows the mail button to its _newMail badge for animation, and sends a press straight to
 * UIElement, bypassing what MailButton does with it.
 */
#include "vantrel/ui/menu/MapMenuMailButton.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::ui::menu {

INJECT_CLASS(MapMenuMailButton, "com.tramlo.vantrel.ui.menu.MapMenuMailButton", "com.tramlo.vantrel.ui.MailButton",
             nullptr)
    .ctor<>();

lumen::display::DisplayObject* MapMenuMailButton::getAnimationTarget() { return _newMail.get(); }

// The panel opens the mail tab.
void MapMenuMailButton::triggered() { UIElement::triggered(); }

}  // namespace vantrel::ui::menu
