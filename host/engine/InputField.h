#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "host/engine/Component.h"
#include "host/engine/Input.h"

namespace host::engine {

// An editable text field of our own: it takes the input focus, switches the
// platform's text entry on at its screen rectangle, and edits its text from
// the typed text, the input method's composition and the editing keys.
// Placement follows a screen-space overlay: the top-left corner as an
// anchored position from the screen centre (pixels, y up), a size before
// scaling and a scale. The overlay draws the text (displayText) and the caret.
class InputField : public Component {
 public:
  // Multi-line with new lines: the return key inserts a line break.
  enum class LineType : std::uint8_t { SingleLine, MultiLineNewline };

  explicit InputField(SceneObject& owner);
  ~InputField() override;

  float anchoredX = 0, anchoredY = 0;
  float width = 0, height = 0;
  float scaleX = 1, scaleY = 1;
  float fontSize = 14;
  // 0xRRGGBB, drawn fully opaque.
  std::uint32_t color = 0;
  LineType lineType = LineType::MultiLineNewline;

  const std::string& text() const { return _text; }
  // Puts the caret at the end; reports a change.
  void text(const std::string& value);
  // The input method's text not committed yet; empty outside a composition.
  const std::string& composition() const { return _composition; }
  // In bytes of text().
  std::size_t caretPosition() const { return _caret; }
  // The text with the composition at the caret: what the overlay shows.
  std::string displayText() const;

  // Takes the input focus from any other field and switches the text entry on.
  void activateInputField();
  // Gives the focus up (the field is deselected).
  void deactivateInputField();
  bool isFocused() const { return focusedField() == this; }
  static InputField* focusedField();
  // In window pixels, y down (integer screen halves, as the overlay places it).
  Input::TextEntryRect screenRect() const;
  // The text entry follows a field that moved while it has the focus.
  void placeTextEntry();

  // After every change of the text.
  std::function<void(const std::string&)> onValueChanged;
  // The user ended the edit: escape, or return in a single-line field.
  std::function<void(const std::string&)> onEndEdit;

  void update() override;

 protected:
  // After the field lost the focus, whatever the reason: the edit ended, a
  // press outside it, another field took the focus.
  virtual void onDeselect() {}

 private:
  void insert(const std::string& typed);
  void endEdit();
  void changed();

  std::string _text;
  std::string _composition;
  std::size_t _caret = 0;
};

}  // namespace host::engine
