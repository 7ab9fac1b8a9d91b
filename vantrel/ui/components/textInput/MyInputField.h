#pragma once
#include <functional>

#include "host/engine/InputField.h"

namespace vantrel::ui::components::textInput {

// The host's text field, reporting both the end of an edit and the loss of
// the selection as one "focus lost".
class MyInputField : public host::engine::InputField {
 public:
  explicit MyInputField(host::engine::SceneObject& owner);

  std::function<void()> onFocusLost;

 protected:
  void endEdit(const std::string& text);
  void onDeselect() override;
};

}  // namespace vantrel::ui::components::textInput
