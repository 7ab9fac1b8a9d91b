/*
 * Hides and clears the share box when sharing is not possible at initialization.
 */
#include "vantrel/ui/constructor/elements/UIShareCheckBox.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/InternetExtension.h"
#include "vantrel/social/SocialApi.h"

namespace vantrel::ui::constructor::elements {

INJECT_CLASS(UIShareCheckBox, "com.tramlo.vantrel.ui.constructor.elements.UIShareCheckBox",
             "com.tramlo.vantrel.ui.constructor.elements.UICheckBox", "{}")
    .ctor<>();

// A hidden box reads as unchecked, whatever the base class holds.
bool UIShareCheckBox::checked() const { return visible() && UICheckBox::checked(); }

void UIShareCheckBox::onUIInitialized() { updateVisibility(); }

// This only hides: when the conditions hold it returns without making a hidden box visible again.
// The caption is a sibling, so it is looked up in the parent.
void UIShareCheckBox::updateVisibility() {
  social::ISocialApi* api = social::SocialApi::getInstance();
  if (api && api->isLoginedIn() && app::InternetExtension::isConnectionAvaliable()) return;
  visible(false);
  checked(false);
  if (lumen::display::DisplayObjectContainer* owner = parent())
    if (lumen::display::DisplayObject* caption = owner->getChildByName(CAPTION)) caption->visible(visible());
}

}  // namespace vantrel::ui::constructor::elements
