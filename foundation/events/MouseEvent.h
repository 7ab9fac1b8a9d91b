/*
 * Declares the pointer event, its type strings and its state bits. A dispatcher or handler sees it
 * as an Event, while the pointer details sit in public fields that can change after construction.
 * clone() and toString() read those fields at the time of the call, so a later change shows up in
 * both.
 */
#pragma once
#include "foundation/events/Event.h"

namespace foundation::events {

// A pointer event. stageX and stageY are carried but never set here.
class MouseEvent : public Event {
 public:
  static constexpr const char* CLICK = "click";
  static constexpr const char* DOUBLE_CLICK = "doubleClick";
  static constexpr const char* MIDDLE_CLICK = "middleClick";
  static constexpr const char* MIDDLE_MOUSE_DOWN = "middleMouseDown";
  static constexpr const char* MIDDLE_MOUSE_UP = "middleMouseUp";
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* MOUSE_WHEEL = "mouseWheel";
  static constexpr const char* RIGHT_CLICK = "rightClick";
  static constexpr const char* RIGHT_MOUSE_DOWN = "rightMouseDown";
  static constexpr const char* RIGHT_MOUSE_UP = "rightMouseUp";
  static constexpr const char* ROLL_OUT = "rollOut";
  static constexpr const char* ROLL_OVER = "rollOver";

  // Each state has its own bit, so several fit in one int: efLeftDown | efCtrlDown is 1 | 4 = 5,
  // and 5 & efShiftDown is 0.
  static constexpr int efLeftDown = 1;
  static constexpr int efShiftDown = 2;
  static constexpr int efCtrlDown = 4;
  static constexpr int efAltDown = 8;
  static constexpr int efCommandDown = 16;

  // Only the type is required; by default the event bubbles, cannot be cancelled and has no
  // related object.
  explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, float localX = 0,
                      float localY = 0, Object* relatedObject = nullptr, bool ctrlKey = false, bool altKey = false,
                      bool shiftKey = false, bool buttonDown = false, int delta = 0, bool commandKey = false,
                      int clickCount = 0);
  std::shared_ptr<Event> clone() const override;
  std::string toString() const override;
  // Does nothing, so a handler may call it without any effect.
  void updateAfterEvent() {}

  bool altKey;
  bool buttonDown;
  int clickCount;
  bool commandKey;
  bool ctrlKey;
  int delta;
  float localX;
  float localY;
  Object* relatedObject;  // not owned
  bool shiftKey;
  float stageX = 0;
  float stageY = 0;
};

}  // namespace foundation::events
