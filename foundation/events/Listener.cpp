/*
 * Gives out registration ids, calls the stored callback when there is one, and matches a record by
 * callback and capture flag together.
 */
#include "foundation/events/Listener.h"

namespace foundation::events {

int Listener::sIDs = 1;

// The id is taken before the counter moves on, so the first listener gets 1.
Listener::Listener(EventListener listener, bool useCapture, int priority)
    : mID(sIDs++), mListner(std::move(listener)), mPriority(priority), mUseCapture(useCapture) {}

void Listener::dispatchEvent(Event& event) const {
  if (mListner) mListner(event);
}

bool Listener::Is(const EventListener& listener, bool useCapture) const {
  return mListner && mListner == listener && mUseCapture == useCapture;
}

}  // namespace foundation::events
