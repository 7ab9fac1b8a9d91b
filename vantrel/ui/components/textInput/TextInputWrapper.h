#pragma once
#include <functional>
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace foundation::events {
class Event;
}
namespace lumen::events {
class Event;
class Touch;
}  // namespace lumen::events
namespace lumen::text {
class TextField;
}
namespace vantrel::app {
class GameResizer;
}

namespace vantrel::ui::components::textInput {

class NativeTextInput;

// Makes a display text field editable: a tap on it hides it and opens the
// native input in its place; when the edit ends the text goes back into the
// display field and the owner is told.
class TextInputWrapper : public foundation::Object {
 public:
  TextInputWrapper(std::shared_ptr<lumen::text::TextField> textField, std::string defaultSearchText,
                   std::function<void()> inputChangeCallback);
  ~TextInputWrapper() override;

  virtual void activate();
  virtual void deactivate();
  virtual void onTouch(lumen::events::Event* event);
  virtual bool isClickedInBounds(const lumen::events::Touch& touch);
  virtual void startInput();
  virtual void onGameResize(foundation::events::Event& event);
  virtual void updateTextFieldPosition();
  virtual void nativeInput_completeHandler(const std::string& text);
  virtual void dispose();

  NativeTextInput* nativeInput() const { return txtNativeInput.get(); }

 protected:
  void listenResize(bool on);

  std::shared_ptr<lumen::text::TextField> _lumenTextField;
  std::string _defaultSearchText;
  std::function<void()> _inputChangeCallback;
  // The repository's resizer outlives every screen.
  app::GameResizer* _resizer = nullptr;
  std::shared_ptr<NativeTextInput> txtNativeInput;
  bool _touchListening = false;
  bool _resizeListening = false;
};

}  // namespace vantrel::ui::components::textInput
