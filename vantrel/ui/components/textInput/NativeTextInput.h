#pragma once
#include <functional>
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace lumen::display {
class DisplayObject;
class Quad;
class Sprite;
}  // namespace lumen::display
namespace lumen::text {
class TextField;
}

namespace vantrel::ui::components::textInput {

class MyInputField;

// The editable twin of a display text field: the host's text field in an
// overlay drawn above the whole display list ("InputCanvas"), kept exactly
// over the display field. The overlay is off until addToStage.
class NativeTextInput : public foundation::Object {
 public:
  static constexpr const char* CANVAS_NAME = "InputCanvas";
  static constexpr const char* INPUT_NAME = "inputTextField";
  // The host's dynamic font, in place of a system "Arial.ttf".
  static constexpr const char* FONT_NAME = "FallbackFont";
  using CompleteHandler = std::function<void(const std::string& text)>;

  explicit NativeTextInput(std::shared_ptr<lumen::text::TextField> textField);
  ~NativeTextInput() override;

  // The stage argument is not used: the overlay always goes over the whole stage.
  virtual void addToStage(lumen::display::DisplayObject* stage, const std::string& initialText,
                          CompleteHandler completeHandler);
  virtual void removeFromParent();
  virtual void alignToLumenTextfield();
  virtual void dispose();
  // Stage coordinates; reading gives 0.
  virtual void x(float value);
  virtual void y(float value);
  virtual float x() const { return 0; }
  virtual float y() const { return 0; }
  virtual lumen::display::DisplayObject* parent() const { return nullptr; }

  bool isOpen() const { return _open; }
  MyInputField* mainInputField() const { return _mainInputField; }
  lumen::text::TextField* mainTextField() const { return _mainTextField.get(); }
  lumen::display::Sprite* canvas() const { return _canvas.get(); }
  lumen::display::Quad* caret() const { return _caret.get(); }
  std::string text() const;

 protected:
  virtual void createCanvas();
  virtual void createTextField();
  virtual void onInputFocusLost();
  virtual void fixCarret();
  // The overlay's view follows the field's screen-space placement.
  void placeView();

  std::shared_ptr<lumen::text::TextField> _textField;
  std::shared_ptr<lumen::display::Sprite> _canvas;
  std::shared_ptr<lumen::display::Sprite> _input;
  std::shared_ptr<lumen::text::TextField> _mainTextField;
  std::shared_ptr<lumen::display::Quad> _caret;
  // Owned by the input object's scene object.
  MyInputField* _mainInputField = nullptr;
  CompleteHandler _completeHandler;
  bool _open = false;
};

}  // namespace vantrel::ui::components::textInput
