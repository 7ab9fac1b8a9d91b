#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/engine/KeyEvent.h"
#include "host/engine/Vector3.h"

namespace host::engine {

// The primary pointer (mouse button 0, or the first touch) and the keys, as
// the frame sees them. Back-ends queue what happened in window coordinates
// (pixels, origin top-left, y down); each frame takes queued events up to
// and including one press or release, so a press and its release never fall
// into the same frame.
class Input {
 public:
  static constexpr std::uint32_t KEY_BACKSPACE = 8;
  static constexpr std::uint32_t KEY_TAB = 9;
  static constexpr std::uint32_t KEY_ENTER = 13;
  static constexpr std::uint32_t KEY_SHIFT = 16;
  static constexpr std::uint32_t KEY_CONTROL = 17;
  static constexpr std::uint32_t KEY_ALT = 18;
  static constexpr std::uint32_t KEY_ESCAPE = 27;
  static constexpr std::uint32_t KEY_SPACE = 32;
  static constexpr std::uint32_t KEY_LEFT = 37;
  static constexpr std::uint32_t KEY_UP = 38;
  static constexpr std::uint32_t KEY_RIGHT = 39;
  static constexpr std::uint32_t KEY_DOWN = 40;
  static constexpr std::uint32_t KEY_DELETE = 46;

  Input();

  // Pressed in this frame / held / released in this frame. Only button 0.
  bool getMouseButtonDown(int button) const { return button == 0 && _pressed; }
  bool getMouseButton(int button) const { return button == 0 && _held; }
  bool getMouseButtonUp(int button) const { return button == 0 && _released; }
  // Screen position in pixels, origin bottom-left, y up (z 0).
  Vector3 mousePosition() const;
  // Keys pressed and released in this frame, in order.
  const std::vector<KeyEvent>& keyEvents() const { return _keys; }
  // Wheel notches of this frame, in order: positive away from the user.
  const std::vector<int>& wheelDeltas() const { return _wheel; }

  // What a text field edits with in this frame, in order: typed text to
  // insert, the composition still being edited (an input method's text
  // before it is committed; empty when it was dropped), and the keys.
  struct TextEvent {
    enum class Kind : std::uint8_t { Text, Composition, Key };
    Kind kind = Kind::Text;
    std::string text;
    KeyEvent key;
  };
  const std::vector<TextEvent>& textEvents() const { return _text; }

  // The platform's text entry (and, where there is one, its on-screen
  // keyboard), placed at a screen rectangle in window pixels; a back-end
  // installs the hook that switches it.
  struct TextEntryRect {
    int x = 0, y = 0, width = 0, height = 0;
  };
  using TextEntryHook = std::function<void(bool on, const TextEntryRect& rect)>;
  void setTextEntryHook(TextEntryHook hook) { _textEntryHook = std::move(hook); }
  void startTextEntry(const TextEntryRect& rect);
  void stopTextEntry();
  bool textEntryActive() const { return _textEntryActive; }
  const TextEntryRect& textEntryRect() const { return _textEntryRect; }

  // Back-end side: events in window coordinates of a window `screenHeight` high.
  void queuePointerDown(float x, float y);
  void queuePointerMove(float x, float y);
  void queuePointerUp(float x, float y);
  void queueKey(const KeyEvent& key);
  void queueWheel(int delta);
  void queueText(std::string text);
  void queueComposition(std::string text);
  bool hasQueuedEvents() const { return _queueHead < _queue.size(); }
  // Starts a frame: clears the per-frame flags and applies queued events.
  void beginFrame(int screenHeight);

 private:
  enum class Kind : std::uint8_t { Down, Move, Up, Key, Wheel, Text, Composition };
  struct Queued {
    Kind kind;
    float x, y;
    KeyEvent key;
    int delta = 0;
    std::string text;
  };
  std::vector<Queued> _queue;
  std::size_t _queueHead = 0;
  std::vector<KeyEvent> _keys;
  std::vector<int> _wheel;
  std::vector<TextEvent> _text;
  TextEntryHook _textEntryHook;
  TextEntryRect _textEntryRect;
  bool _textEntryActive = false;
  float _x = 0;
  float _y = 0;  // window coordinates
  int _screenHeight = 0;
  bool _pressed = false;
  bool _held = false;
  bool _released = false;
};

}  // namespace host::engine
