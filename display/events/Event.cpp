/*
 * Implements events and their free list. fromPool takes the event returned last and resets it, or
 * makes a new one when the list is empty; toPool puts it back. The list has no lock, so its users
 * must share one thread.
 */
#include "display/events/Event.h"

namespace lumen::events {

Event::Event(std::string type, bool bubbles, foundation::Value data)
    : mType(std::move(type)), mBubbles(bubbles), mData(std::move(data)) {}

Event& Event::reset(const std::string& type, bool bubbles, foundation::Value data) {
  if (mType != type) mType = type;
  mBubbles = bubbles;
  mData = std::move(data);
  mTarget = mCurrentTarget = nullptr;
  mStopsPropagation = mStopsImmediatePropagation = false;
  return *this;
}

std::vector<std::shared_ptr<Event>>& Event::sEventPool() {
  static std::vector<std::shared_ptr<Event>> pool;
  return pool;
}

std::shared_ptr<Event> Event::fromPool(const std::string& type, bool bubbles, foundation::Value data) {
  auto& pool = sEventPool();
  if (pool.empty()) return std::make_shared<Event>(type, bubbles, std::move(data));
  std::shared_ptr<Event> event = std::move(pool.back());
  pool.pop_back();
  event->reset(type, bubbles, std::move(data));
  return event;
}

void Event::toPool(std::shared_ptr<Event> event) {
  if (!event) return;
  // Cleared on return as well as in reset, so that an event resting in the pool holds on to no
  // data.
  event->mTarget = event->mCurrentTarget = nullptr;
  event->mData = foundation::Value();
  sEventPool().push_back(std::move(event));
}

std::size_t Event::poolSize() { return sEventPool().size(); }

}  // namespace lumen::events
