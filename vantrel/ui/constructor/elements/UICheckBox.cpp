/*
 * Adds a check mark to a button by showing or hiding one child, set again after each refresh of
 * the button's state.
 */
#include "vantrel/ui/constructor/elements/UICheckBox.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::ui::constructor::elements {

INJECT_CLASS(UICheckBox, "com.tramlo.vantrel.ui.constructor.elements.UICheckBox",
             "com.tramlo.vantrel.ui.constructor.elements.UIButton", "{}")
    .ctor<>();

void UICheckBox::updateStates() {
  // Must come first: the base method ends in refreshState, which already applies the mark to this
  // icon.
  _checkIcon = getChildByName(CHECK_ICON);
  UIButton::updateStates();
}

void UICheckBox::refreshState() {
  UIButton::refreshState();
  refreshCheckState();
}

void UICheckBox::refreshCheckState() {
  if (_checkIcon) _checkIcon->visible(_checked);
}

void UICheckBox::checked(bool value) {
  _checked = value;
  refreshCheckState();
}

void UICheckBox::triggered() {
  checked(!checked());
  UIElement::triggered();
}

}  // namespace vantrel::ui::constructor::elements
