/*
 * Builds an overlay holding a text field, a caret and the host's input component, then runs an
 * edit from addToStage to the completion handler. The host component owns the text and the
 * placement; each value change is copied to the visible field, and fixCarret then places the view
 * and the caret. Placement is kept in the host's centred, y-up coordinates and converted back for
 * the display list. The _open flag marks a running edit and makes completion happen once. The
 * overlay is built in the constructor and reused between edits until dispose.
 */
#include "vantrel/ui/components/textInput/NativeTextInput.h"

#include <algorithm>

#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "host/engine/Engine.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Screen.h"
#include "vantrel/app/Repository.h"
#include "vantrel/ui/components/textInput/MyInputField.h"

namespace vantrel::ui::components::textInput {

namespace {
constexpr float CARET_WIDTH = 2;

// The display field's scale on the stage.
foundation::geom::Point worldScale(lumen::display::DisplayObject& object) {
  foundation::geom::Point s(1, 1);
  // Multiplies the scales up the parent chain: an object at 0.5 inside a parent at 2 gives 1.
  // Rotation is not taken into account.
  for (lumen::display::DisplayObject* each = &object; each; each = each->parent()) {
    s.x *= each->scaleX();
    s.y *= each->scaleY();
  }
  return s;
}
}  // namespace

NativeTextInput::NativeTextInput(std::shared_ptr<lumen::text::TextField> textField) : _textField(std::move(textField)) {
  createCanvas();
  createTextField();
}

NativeTextInput::~NativeTextInput() {
  // Both callbacks capture a raw this, and the field belongs to the scene object, which may
  // outlive this wrapper. Clearing them prevents a call into a destroyed object.
  if (_mainInputField) {
    _mainInputField->onFocusLost = nullptr;
    _mainInputField->onValueChanged = nullptr;
  }
}

void NativeTextInput::createCanvas() {
  _canvas = std::make_shared<lumen::display::Sprite>();
  _canvas->name(CANVAS_NAME);
}

void NativeTextInput::createTextField() {
  _input = std::make_shared<lumen::display::Sprite>();
  _input->name(INPUT_NAME);
  _canvas->addChild(_input);
  // The cast drops the fraction, and the floor of 1 keeps an empty or tiny field usable: 0.6
  // becomes 0, then 1.
  const int w = std::max(1, static_cast<int>(_textField->width()));
  const int h = std::max(1, static_cast<int>(_textField->height()));
  // Without a system font the display field's own font draws the text.
  const std::string font = lumen::text::TextField::getBitmapFont(FONT_NAME) ? FONT_NAME : _textField->fontName();
  _mainTextField =
      std::make_shared<lumen::text::TextField>(w, h, "", font, _textField->fontSize(), _textField->color());
  _mainTextField->hAlign("left");
  _mainTextField->vAlign("top");
  _mainTextField->autoScale(false);
  _input->addChild(_mainTextField);
  _caret = std::make_shared<lumen::display::Quad>(CARET_WIDTH, std::max(1.0f, _textField->fontSize()),
                                                  _textField->color());
  _input->addChild(_caret);
  _mainInputField = _input->sceneObject().addComponent<MyInputField>();
  _mainInputField->fontSize = _textField->fontSize();
  // Keeps the lower 24 bits only, so 0xFF336699 becomes 0x336699.
  _mainInputField->color = _textField->color() & 0xFFFFFF;
  _mainInputField->lineType = host::engine::InputField::LineType::MultiLineNewline;
  _mainInputField->onValueChanged = [this](const std::string& shown) {
    _mainTextField->text(shown);
    fixCarret();
  };
}

std::string NativeTextInput::text() const { return _mainInputField ? _mainInputField->text() : std::string(); }

void NativeTextInput::addToStage(lumen::display::DisplayObject*, const std::string& initialText,
                                 CompleteHandler completeHandler) {
  _completeHandler = std::move(completeHandler);
  lumen::display::Stage* stage = _textField->stage();
  // A display field that is not on a stage itself still gets its overlay, on the application's
  // stage.
  if (!stage) stage = app::Repository::getInstance()->stage();
  // Last on the stage: drawn above everything else.
  if (stage) stage->addChild(_canvas);
  _open = true;
  _mainInputField->activateInputField();
  _mainInputField->onFocusLost = [this] { onInputFocusLost(); };
  _mainInputField->text(initialText);
  fixCarret();
}

void NativeTextInput::onInputFocusLost() {
  // The end of an edit is reported twice (the end, then the lost selection):
  // the owner hears of it once.
  if (!_open) return;
  // The handler may drop the last outside reference or call dispose, which clears
  // _completeHandler. Holding self and copies of the text and handler keeps the rest of this
  // method valid.
  auto self = sharedFromThis<NativeTextInput>();
  const std::string finalText = text();
  CompleteHandler done = _completeHandler;
  // Cleared before the handler runs, so a second report arriving during it returns at the check
  // above.
  _open = false;
  if (done) done(finalText);
  removeFromParent();
}

void NativeTextInput::removeFromParent() {
  // Cleared before deactivation, so a focus loss reported by that step is ignored: closing from
  // code does not run the completion handler.
  _open = false;
  if (_canvas) _canvas->removeFromParent(false);
  if (_mainInputField) _mainInputField->deactivateInputField();
}

void NativeTextInput::alignToLumenTextfield() {
  if (!_textField || !_mainInputField) return;
  const foundation::geom::Point p1 = _textField->localToGlobal(foundation::geom::Point(0, 0));
  const foundation::geom::Point p2 =
      _textField->localToGlobal(foundation::geom::Point(_textField->width(), _textField->height()));
  const foundation::geom::Point s = worldScale(*_textField);
  const host::engine::Screen& screen = host::engine::Engine::current().screen();
  // Moves the origin from the top left to the screen centre and turns y upwards. On an 800 by 600
  // screen, stage point (100, 50) becomes (-300, 250).
  _mainInputField->anchoredX = p1.x - static_cast<float>(screen.width() / 2);
  _mainInputField->anchoredY = static_cast<float>(screen.height() / 2) - p1.y;
  // The scale is passed on separately, so it is divided out here: 200 stage units at scale 2 give
  // a width of 100. A zero scale gives 0 instead of a division by zero.
  _mainInputField->width = s.x != 0 ? (p2.x - p1.x) / s.x : 0;
  _mainInputField->height = s.y != 0 ? (p2.y - p1.y) / s.y : 0;
  _mainInputField->scaleX = s.x;
  _mainInputField->scaleY = s.y;
  _mainInputField->placeTextEntry();
  fixCarret();
}

void NativeTextInput::x(float value) {
  if (!_mainInputField) return;
  _mainInputField->anchoredX = value - static_cast<float>(host::engine::Engine::current().screen().width() / 2);
  fixCarret();
}

void NativeTextInput::y(float value) {
  if (!_mainInputField) return;
  _mainInputField->anchoredY = static_cast<float>(host::engine::Engine::current().screen().height() / 2) - value;
  fixCarret();
}

void NativeTextInput::placeView() {
  const host::engine::Screen& screen = host::engine::Engine::current().screen();
  // Dereferenced without a check; fixCarret, the caller, has already ruled out null.
  const MyInputField& field = *_mainInputField;
  // Exact inverse of the centring in alignToLumenTextfield: -300 + 400 gives 100 again. Change
  // both together, along with the x and y setters.
  _input->x(field.anchoredX + static_cast<float>(screen.width() / 2));
  _input->y(static_cast<float>(screen.height() / 2) - field.anchoredY);
  _input->scaleX(field.scaleX);
  _input->scaleY(field.scaleY);
  _mainTextField->width(std::max(1.0f, field.width));
  _mainTextField->height(std::max(1.0f, field.height));
}

void NativeTextInput::fixCarret() {
  if (!_mainInputField || !_caret) return;
  placeView();
  // The caret follows the end of the text shown.
  const std::string& shown = _mainTextField->text();
  float cx = 0, cy = 0;
  if (!shown.empty()) {
    const foundation::geom::Rectangle bounds = _mainTextField->textBounds();
    cx = bounds.right();
    // Lifts the caret by its own height so that it stands on the last line: bottom 30 and height
    // 20 give 10. Text shorter than the caret gives 0.
    cy = std::max(0.0f, bounds.bottom() - _caret->height());
    // After a trailing newline the next character starts a new line, so the caret goes to the left
    // edge at the bottom of the text bounds.
    if (shown.back() == '\n') {
      cx = 0;
      cy = bounds.bottom();
    }
  }
  _caret->x(cx);
  _caret->y(cy);
}

void NativeTextInput::dispose() {
  // Has to come first, since it still needs the canvas and the input field that are released
  // below.
  removeFromParent();
  if (_mainInputField) {
    _mainInputField->onFocusLost = nullptr;
    _mainInputField->onValueChanged = nullptr;
  }
  // The null pointer is also the disposed mark: text() then returns an empty string, and the
  // alignment and position calls return early.
  _mainInputField = nullptr;
  if (_canvas) _canvas->dispose();
  _canvas.reset();
  _input.reset();
  _mainTextField.reset();
  _caret.reset();
  _completeHandler = nullptr;
}

}  // namespace vantrel::ui::components::textInput
