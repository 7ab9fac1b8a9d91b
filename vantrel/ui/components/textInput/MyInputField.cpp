/*
 * Funnels both the end of an edit and deselection into onFocusLost, which may therefore run twice
 * for one edit, so handlers must tolerate repeats.
 */
#include "vantrel/ui/components/textInput/MyInputField.h"

namespace vantrel::ui::components::textInput {

MyInputField::MyInputField(host::engine::SceneObject& owner) : InputField(owner) {
  onEndEdit = [this](const std::string& text) { endEdit(text); };
}

void MyInputField::endEdit(const std::string&) {
  if (onFocusLost) onFocusLost();
}

void MyInputField::onDeselect() {
  InputField::onDeselect();
  if (onFocusLost) onFocusLost();
}

}  // namespace vantrel::ui::components::textInput
