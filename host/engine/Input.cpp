/*
 * Turns queued window events into the state one frame sees. Back-ends append to _queue, and
 * beginFrame() clears the previous frame's results and replays events from _queueHead. It stops
 * after a press or release that changes the held state, leaving the rest for later frames.
 */
#include "host/engine/Input.h"

namespace host::engine {

Input::Input() {
  _queue.reserve(16);
  _keys.reserve(16);
}

// Flips y with the height passed to the last beginFrame(): at 600, window y 100 becomes 500.
Vector3 Input::mousePosition() const { return {_x, static_cast<float>(_screenHeight) - _y, 0}; }

void Input::queuePointerDown(float x, float y) { _queue.push_back({Kind::Down, x, y, {}, 0, {}}); }
void Input::queuePointerMove(float x, float y) { _queue.push_back({Kind::Move, x, y, {}, 0, {}}); }
void Input::queuePointerUp(float x, float y) { _queue.push_back({Kind::Up, x, y, {}, 0, {}}); }
void Input::queueKey(const KeyEvent& key) { _queue.push_back({Kind::Key, 0, 0, key, 0, {}}); }
void Input::queueWheel(int delta) { _queue.push_back({Kind::Wheel, 0, 0, {}, delta, {}}); }
void Input::queueText(std::string text) { _queue.push_back({Kind::Text, 0, 0, {}, 0, std::move(text)}); }
void Input::queueComposition(std::string text) {
  _queue.push_back({Kind::Composition, 0, 0, {}, 0, std::move(text)});
}

void Input::startTextEntry(const TextEntryRect& rect) {
  _textEntryActive = true;
  _textEntryRect = rect;
  // Runs even when entry is already active, so a second start can pass on a new rectangle;
  // stopTextEntry() does nothing when inactive.
  if (_textEntryHook) _textEntryHook(true, rect);
}

void Input::stopTextEntry() {
  if (!_textEntryActive) return;
  _textEntryActive = false;
  if (_textEntryHook) _textEntryHook(false, _textEntryRect);
}

void Input::beginFrame(int screenHeight) {
  _screenHeight = screenHeight;
  _pressed = false;
  _released = false;
  _keys.clear();
  _wheel.clear();
  _text.clear();
  while (_queueHead < _queue.size()) {
    const Queued& q = _queue[_queueHead++];
    bool transition = false;
    switch (q.kind) {
      case Kind::Key:
        _keys.push_back(q.key);
        // Keys go into both lists, so a text field sees them in order with the typed text around
        // them.
        _text.push_back({TextEvent::Kind::Key, {}, q.key});
        break;
      case Kind::Wheel:
        _wheel.push_back(q.delta);
        break;
      case Kind::Text:
      case Kind::Composition:
        _text.push_back(
            {q.kind == Kind::Composition ? TextEvent::Kind::Composition : TextEvent::Kind::Text, q.text, {}});
        break;
      case Kind::Move:
        _x = q.x;
        _y = q.y;
        break;
      case Kind::Down:
        _x = q.x;
        _y = q.y;
        // A repeated Down still moves the pointer but sets no flag and does not end the replay; Up
        // without a press behaves likewise.
        if (!_held) {
          _pressed = true;
          _held = true;
          transition = true;
        }
        break;
      case Kind::Up:
        _x = q.x;
        _y = q.y;
        if (_held) {
          _released = true;
          _held = false;
          transition = true;
        }
        break;
    }
    // Down, Up, Down queued together take three frames: pressed, released, pressed. Keys and text
    // queued behind a transition wait too.
    if (transition) break;
  }
  // Emptied only once fully consumed; until then _queueHead marks the next event and new ones join
  // behind it.
  if (_queueHead == _queue.size()) {
    _queue.clear();
    _queueHead = 0;
  }
}

}  // namespace host::engine
