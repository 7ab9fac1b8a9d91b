/*
 * Edits a UTF-8 text field from the engine's input events. One static pointer holds the focused
 * field; activation, deactivation, the destructor and update() all work through it. While focused,
 * update() applies the pending events in order to the committed text, the composition and the
 * caret, then reports them with a single changed(), which comes before endEdit() when a key ends
 * the edit. The caret is a byte offset and has to stay on a character boundary.
 */
#include "host/engine/InputField.h"

#include "host/engine/Engine.h"
#include "host/engine/Screen.h"

namespace host::engine {

namespace {
// Returned by reference so that callers can assign the slot. All fields share it, so at most one
// has the focus.
InputField*& focused() {
  static InputField* field = nullptr;
  return field;
}

// UTF-8 continuation bytes have the form 10xxxxxx: 0xA9 & 0xC0 is 0x80, while the lead byte 0xC3
// gives 0xC0.
bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }
}  // namespace

InputField::InputField(SceneObject& owner) : Component(owner) {}

InputField::~InputField() {
  // Releases the focus by hand, since a virtual onDeselect() called from a destructor would not
  // reach a derived class.
  if (focused() == this) {
    focused() = nullptr;
    if (Engine* engine = Engine::tryCurrent()) engine->input().stopTextEntry();
  }
}

InputField* InputField::focusedField() { return focused(); }

void InputField::text(const std::string& value) {
  _text = value;
  _composition.clear();
  _caret = _text.size();
  changed();
}

std::string InputField::displayText() const {
  if (_composition.empty()) return _text;
  return _text.substr(0, _caret) + _composition + _text.substr(_caret);
}

Input::TextEntryRect InputField::screenRect() const {
  const Screen& screen = Engine::current().screen();
  Input::TextEntryRect rect;
  rect.x = static_cast<int>(anchoredX) + screen.width() / 2;
  // Flips y: on a screen 600 high, anchoredY 50 gives 300 - 50 = 250 from the top.
  rect.y = screen.height() / 2 - static_cast<int>(anchoredY);
  rect.width = static_cast<int>(width * scaleX);
  rect.height = static_cast<int>(height * scaleY);
  return rect;
}

void InputField::placeTextEntry() {
  if (isFocused()) Engine::current().input().startTextEntry(screenRect());
}

void InputField::activateInputField() {
  if (isFocused()) return;
  // The old field goes first: its stopTextEntry() would otherwise end the entry started below.
  if (InputField* other = focused()) other->deactivateInputField();
  focused() = this;
  _composition.clear();
  Engine::current().input().startTextEntry(screenRect());
}

void InputField::deactivateInputField() {
  if (!isFocused()) return;
  // Cleared before onDeselect() runs, so the hook sees no focused field and a repeated call from
  // it returns at once.
  focused() = nullptr;
  _composition.clear();
  if (Engine* engine = Engine::tryCurrent()) engine->input().stopTextEntry();
  onDeselect();
}

void InputField::changed() {
  if (onValueChanged) onValueChanged(displayText());
}

void InputField::insert(const std::string& typed) {
  _text.insert(_caret, typed);
  _caret += typed.size();
}

void InputField::endEdit() {
  // The listener gets the committed text, without any composition, while the field still has the
  // focus.
  if (onEndEdit) onEndEdit(_text);
  deactivateInputField();
}

void InputField::update() {
  if (!isFocused()) return;
  Engine& engine = Engine::current();
  const Input& input = engine.input();
  if (input.getMouseButtonDown(0)) {
    // A press outside the field takes the focus away; the press goes on to
    // whatever is under it.
    const Vector3 mouse = input.mousePosition();
    // The mouse position has y up, the rectangle y down.
    const float px = mouse.x, py = static_cast<float>(engine.screen().height()) - mouse.y;
    const Input::TextEntryRect r = screenRect();
    if (px < static_cast<float>(r.x) || py < static_cast<float>(r.y) || px >= static_cast<float>(r.x + r.width) ||
        py >= static_cast<float>(r.y + r.height)) {
      deactivateInputField();
      return;
    }
  }
  bool edited = false;
  for (const Input::TextEvent& event : input.textEvents()) {
    if (event.kind == Input::TextEvent::Kind::Composition) {
      // Each composition event carries the whole pending text, so it replaces the previous one;
      // _text stays untouched until a Text event.
      _composition = event.text;
      edited = true;
      continue;
    }
    if (event.kind == Input::TextEvent::Kind::Text) {
      _composition.clear();
      insert(event.text);
      edited = true;
      continue;
    }
    const KeyEvent& key = event.key;
    if (!key.down) continue;
    // Tested before the composition check, so escape ends the edit even while composing; the
    // events after it are not applied.
    if (key.keyCode == Input::KEY_ESCAPE) {
      if (edited) changed();
      endEdit();
      return;
    }
    // An input method handles its own keys while it composes.
    if (!_composition.empty()) continue;
    if (key.keyCode == Input::KEY_ENTER) {
      if (lineType == LineType::SingleLine) {
        if (edited) changed();
        endEdit();
        return;
      }
      insert("\n");
      edited = true;
    } else if (key.keyCode == Input::KEY_BACKSPACE && _caret > 0) {
      // Steps back over a whole character: with "é" (C3 A9) and the caret at 2, from goes 1, then
      // 0, and both bytes are erased.
      std::size_t from = _caret - 1;
      while (from > 0 && continuation(static_cast<unsigned char>(_text[from]))) --from;
      _text.erase(from, _caret - from);
      _caret = from;
      edited = true;
    } else if (key.keyCode == Input::KEY_DELETE && _caret < _text.size()) {
      std::size_t to = _caret + 1;
      while (to < _text.size() && continuation(static_cast<unsigned char>(_text[to]))) ++to;
      _text.erase(_caret, to - _caret);
      edited = true;
    } else if (key.keyCode == Input::KEY_LEFT && _caret > 0) {
      --_caret;
      while (_caret > 0 && continuation(static_cast<unsigned char>(_text[_caret]))) --_caret;
      edited = true;
    } else if (key.keyCode == Input::KEY_RIGHT && _caret < _text.size()) {
      ++_caret;
      while (_caret < _text.size() && continuation(static_cast<unsigned char>(_text[_caret]))) ++_caret;
      edited = true;
    }
  }
  if (edited) changed();
}

}  // namespace host::engine
