/*
 * Adds key codes, modifier states and a default-prevented flag to an event. The key code is stored
 * twice, as the event's data and as a field, so a later setData does not change keyCode().
 */
#pragma once
#include <cstdint>

#include "display/events/Event.h"

namespace lumen::events {

// Never bubbles; its data is the key code.
class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_UP = "keyUp";
  static constexpr const char* KEY_DOWN = "keyDown";

  // The modifiers are passed as control, alt, shift, while the fields are declared alt first;
  // mixing up the positions compiles silently.
  KeyboardEvent(std::string type, std::uint32_t charCode = 0, std::uint32_t keyCode = 0, std::uint32_t keyLocation = 0,
                bool ctrlKey = false, bool altKey = false, bool shiftKey = false)
      : Event(std::move(type), false, foundation::Value(keyCode)),
        mCharCode(charCode),
        mKeyCode(keyCode),
        mKeyLocation(keyLocation),
        mAltKey(altKey),
        mCtrlKey(ctrlKey),
        mShiftKey(shiftKey) {}

  // Only raises a flag for the sender to read after dispatching; listeners still run.
  void preventDefault() { mIsDefaultPrevented = true; }
  bool isDefaultPrevented() const { return mIsDefaultPrevented; }
  std::uint32_t charCode() const { return mCharCode; }
  std::uint32_t keyCode() const { return mKeyCode; }
  std::uint32_t keyLocation() const { return mKeyLocation; }
  bool altKey() const { return mAltKey; }
  bool ctrlKey() const { return mCtrlKey; }
  bool shiftKey() const { return mShiftKey; }

 private:
  std::uint32_t mCharCode, mKeyCode, mKeyLocation;
  bool mAltKey, mCtrlKey, mShiftKey;
  bool mIsDefaultPrevented = false;
};

}  // namespace lumen::events
