/*
 * Implements the touch list of an event and the searches in it. Lists share the Touch objects
 * rather than copying them, so a later change to a touch shows in the event.
 */
#include "display/events/TouchEvent.h"

#include "display/events/Touch.h"

namespace lumen::events {

TouchEvent::TouchEvent(std::string type, TouchList touches, bool shiftKey, bool ctrlKey, bool bubbles)
    : Event(std::move(type), bubbles), mShiftKey(shiftKey), mCtrlKey(ctrlKey) {
  this->touches(touches);
}

void TouchEvent::touches(const TouchList& value) {
  // Assigning a vector from its own range is not allowed, hence the test.
  if (&value != &mTouches) mTouches.assign(value.begin(), value.end());
  // Ends as the newest stamp: 1.5 and 2.0 give 2.0, and an empty list leaves -1.
  mTimestamp = -1;
  for (const auto& touch : mTouches)
    if (touch && touch->timestamp() > mTimestamp) mTimestamp = touch->timestamp();
}

std::vector<Touch*>& TouchEvent::getTouches(const EventDispatcher* target, const char* phase,
                                            std::vector<Touch*>& result) const {
  for (const auto& touch : mTouches) {
    if (!touch) continue;
    if (phase != nullptr && touch->phase() != phase) continue;
    // Appends without clearing, so earlier contents of the result stay.
    if (touch->isTouching(target)) result.push_back(touch.get());
  }
  return result;
}

Touch* TouchEvent::getTouch(const EventDispatcher* target, const char* phase, int id) const {
  static std::vector<Touch*> shared;
  getTouches(target, phase, shared);
  Touch* found = nullptr;
  for (Touch* touch : shared) {
    if (id < 0 || touch->id() == id) {
      found = touch;
      break;
    }
  }
  // Emptied for the next search, which would otherwise find these touches again.
  shared.clear();
  return found;
}

}  // namespace lumen::events
