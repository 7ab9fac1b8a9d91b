/*
 * Opens a native text input over a display text field when the field is tapped, and writes the
 * edited text back when the edit completes. A touch that ends inside the field's bounds leads to
 * startInput, which creates the native input on first use, shows it, aligns it and hides the
 * display field. While resize listening is on, a game resize aligns the native input again. Two
 * flags record which listeners are attached, so turning one on or off twice has no effect.
 */
#include "vantrel/ui/components/textInput/TextInputWrapper.h"

#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "foundation/events/Listening.h"
#include "vantrel/app/GameResizer.h"
#include "vantrel/app/Repository.h"
#include "vantrel/ui/components/textInput/NativeTextInput.h"

namespace vantrel::ui::components::textInput {

TextInputWrapper::TextInputWrapper(std::shared_ptr<lumen::text::TextField> textField, std::string defaultSearchText,
                                   std::function<void()> inputChangeCallback)
    : _lumenTextField(std::move(textField)),
      _defaultSearchText(std::move(defaultSearchText)),
      _inputChangeCallback(std::move(inputChangeCallback)),
      _resizer(app::Repository::getInstance()->resizer()) {}

TextInputWrapper::~TextInputWrapper() {
  // Listeners refer to this object by raw pointer, so both must be gone before it is destroyed.
  listenResize(false);
  if (_touchListening && _lumenTextField)
    _lumenTextField->removeEventListener(lumen::events::TouchEvent::TOUCH,
                                         lumen::events::EventListener(this, &TextInputWrapper::onTouch));
}

void TextInputWrapper::activate() {
  if (_touchListening || !_lumenTextField) return;
  _touchListening = true;
  _lumenTextField->addEventListener(lumen::events::TouchEvent::TOUCH,
                                    lumen::events::EventListener(this, &TextInputWrapper::onTouch));
}

void TextInputWrapper::deactivate() {
  if (_touchListening && _lumenTextField)
    _lumenTextField->removeEventListener(lumen::events::TouchEvent::TOUCH,
                                         lumen::events::EventListener(this, &TextInputWrapper::onTouch));
  _touchListening = false;
  // The native input is only taken off its parent and kept, so the next startInput reuses the same
  // object.
  if (txtNativeInput) {
    listenResize(false);
    txtNativeInput->removeFromParent();
  }
}

void TextInputWrapper::listenResize(bool on) {
  // Each startInput asks for listening, also when it is already on; this check keeps one
  // registration per wrapper.
  if (on == _resizeListening) return;
  _resizeListening = on;
  foundation::events::setListening(_resizer, app::GameResizer::GAME_RESIZE_EVENT, on, this,
                                   &TextInputWrapper::onGameResize);
}

void TextInputWrapper::onTouch(lumen::events::Event* event) {
  auto* touchEvent = dynamic_cast<lumen::events::TouchEvent*>(event);
  if (!touchEvent || touchEvent->touchList().empty()) return;
  const lumen::events::Touch& touch = *touchEvent->touchList().front();
  // Only the first touch counts, and only when it ends: a press that slides off the field before
  // release opens nothing.
  if (touch.phase() == lumen::events::TouchPhase::ENDED && isClickedInBounds(touch)) startInput();
}

bool TextInputWrapper::isClickedInBounds(const lumen::events::Touch& touch) {
  lumen::display::Stage* stage = _lumenTextField ? _lumenTextField->stage() : nullptr;
  // Touch positions are global, so the bounds are taken in stage space; a field that is off the
  // stage can't be hit.
  if (!stage) return false;
  return _lumenTextField->getBounds(stage).contains(touch.globalX(), touch.globalY());
}

void TextInputWrapper::startInput() {
  if (!_lumenTextField) return;
  listenResize(true);
  if (!txtNativeInput) txtNativeInput = std::make_shared<NativeTextInput>(_lumenTextField);
  const std::string& shown = _lumenTextField->text();
  // The placeholder is not user text: when the field shows exactly that, the edit starts empty.
  const std::string initial = shown == _defaultSearchText ? std::string() : shown;
  // The owner may drop the wrapper from its change callback.
  std::weak_ptr<TextInputWrapper> self = std::static_pointer_cast<TextInputWrapper>(shared_from_this());
  txtNativeInput->addToStage(nullptr, initial, [self](const std::string& text) {
    if (auto wrapper = self.lock()) wrapper->nativeInput_completeHandler(text);
  });
  updateTextFieldPosition();
  _lumenTextField->visible(false);
}

void TextInputWrapper::onGameResize(foundation::events::Event&) { updateTextFieldPosition(); }

void TextInputWrapper::updateTextFieldPosition() {
  if (txtNativeInput) txtNativeInput->alignToLumenTextfield();
}

void TextInputWrapper::nativeInput_completeHandler(const std::string& text) {
  if (!_lumenTextField) return;
  _lumenTextField->visible(true);
  // Also when empty: putting the placeholder back is the owner's choice.
  _lumenTextField->text(text);
  // The callback takes no argument, so the field must already hold the new text when the owner is
  // told.
  if (_inputChangeCallback) _inputChangeCallback();
}

void TextInputWrapper::dispose() {
  // Must come before the field is reset, because removing the touch listener needs it. Once the
  // field is null, activate, startInput and the complete handler return at once.
  deactivate();
  if (txtNativeInput) txtNativeInput->dispose();
  _inputChangeCallback = nullptr;
  _lumenTextField.reset();
  txtNativeInput.reset();
}

}  // namespace vantrel::ui::components::textInput
