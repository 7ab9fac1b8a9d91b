/*
 * Stores listeners by type and delivers events to them. dispatchEvent sets the target, then either
 * runs this object's own listeners or, for a bubbling event on a display object, collects the
 * parent chain and runs invokeEvent on each link until one reports a stop. dispatchEventWith wraps
 * this with an event borrowed from the pool. Listeners may add, remove or dispatch during a walk,
 * and the copied lists, held pointers and guard objects here exist to allow that.
 */
#include "display/events/EventDispatcher.h"

#include <algorithm>

#include "display/events/Event.h"

namespace lumen::events {

namespace {

// One element of a bubble chain: the dispatcher, kept alive for the walk so
// that a listener which frees an ancestor (closing a dialog) cannot leave the
// walk on freed memory.
struct ChainLink {
  EventDispatcher* dispatcher;
  std::shared_ptr<foundation::Object> keep;
};
using BubbleChain = std::vector<ChainLink>;

// Holds only the lists that are free. A listener that sends another bubbling event during a walk
// therefore gets a different list from the one being walked.
std::vector<std::unique_ptr<BubbleChain>>& bubbleChains() {
  static std::vector<std::unique_ptr<BubbleChain>> chains;
  return chains;
}

// Puts the event's previous target back on every way out, exceptions included.
struct TargetRestore {
  Event* event;
  EventDispatcher* previous;
  ~TargetRestore() {
    // With no previous target the event keeps the one set by this dispatch.
    if (previous != nullptr) event->setTarget(previous);
  }
};

// Returns the chain list to its queue on every way out.
struct ChainLease {
  std::unique_ptr<BubbleChain> chain;
  ChainLease() {
    auto& chains = bubbleChains();
    if (chains.empty()) {
      chain = std::make_unique<BubbleChain>();
      chain->reserve(4);
    } else {
      chain = std::move(chains.back());
      chains.pop_back();
    }
  }
  ~ChainLease() {
    // Emptied before it is queued, so that a free list keeps no dispatcher alive; the reserved
    // room remains for the next walk.
    chain->clear();
    bubbleChains().push_back(std::move(chain));
  }
};

}  // namespace

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListener(const std::string& type, const EventListener& listener) {
  if (!mEventListeners) mEventListeners = std::make_unique<std::unordered_map<std::string, std::shared_ptr<ListenerList>>>();
  auto& slot = (*mEventListeners)[type];
  if (!slot) {
    slot = std::make_shared<ListenerList>();
    slot->reserve(4);
    slot->push_back(listener);
    return;
  }
  // Adding an equal listener twice has no effect, so one removal is enough.
  if (std::find(slot->begin(), slot->end(), listener) == slot->end()) slot->push_back(listener);
}

void EventDispatcher::removeEventListener(const std::string& type, const EventListener& listener) {
  if (!mEventListeners) return;
  auto it = mEventListeners->find(type);
  if (it == mEventListeners->end() || !it->second || it->second->empty()) return;
  const ListenerList& list = *it->second;
  if (std::find(list.begin(), list.end(), listener) == list.end()) return;
  // The old list is left untouched, so a running dispatch still calls a listener that was removed
  // halfway through.
  auto copy = std::make_shared<ListenerList>();
  copy->reserve(list.size());
  for (const EventListener& l : list)
    if (l != listener) copy->push_back(l);
  it->second = std::move(copy);
}

void EventDispatcher::removeEventListeners(const std::string* type) {
  if (type == nullptr) {
    mEventListeners.reset();
    return;
  }
  if (mEventListeners) mEventListeners->erase(*type);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  if (!mEventListeners) return false;
  auto it = mEventListeners->find(type);
  return it != mEventListeners->end() && it->second && !it->second->empty();
}

void EventDispatcher::dispatchEvent(Event* event) {
  if (event == nullptr) return;
  const bool bubbles = event->bubbles();
  // Only a non-bubbling event can stop here, since an ancestor may listen to a bubbling one even
  // when this object does not.
  if (!bubbles && (!mEventListeners || mEventListeners->find(event->type()) == mEventListeners->end())) return;
  TargetRestore restore{event, event->target()};
  event->setTarget(this);
  if (bubbles && isDisplayObject())
    bubbleEvent(event);
  else
    invokeEvent(event);
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, foundation::Value data) {
  // Checked before the pool is used, so an event nobody hears costs no pooled object.
  if (!bubbles && !hasEventListener(type)) return;
  std::shared_ptr<Event> event = Event::fromPool(type, bubbles, std::move(data));
  // Returns the event even if a listener throws. Listeners must not keep the pointer, because the
  // event is reused after this call.
  struct Return {
    std::shared_ptr<Event>& e;
    ~Return() { Event::toPool(std::move(e)); }
  } back{event};
  dispatchEvent(event.get());
}

bool EventDispatcher::invokeEvent(Event* event) {
  if (!mEventListeners) return false;
  auto it = mEventListeners->find(event->type());
  if (it == mEventListeners->end() || !it->second || it->second->empty()) return false;
  // Held for the walk: a listener may remove others (swapping in a copy) or
  // drop every listener of this dispatcher.
  std::shared_ptr<ListenerList> listeners = it->second;
  // Fixed before the loop: with 2 listeners, a third one added by the first is not called until
  // the next dispatch.
  const std::size_t count = listeners->size();
  event->setCurrentTarget(this);
  for (std::size_t i = 0; i < count; ++i) {
    // Copied, because adding a listener during the call may reallocate the list and move its
    // elements.
    EventListener listener = (*listeners)[i];
    listener(event);
    if (event->stopsImmediatePropagation()) return true;
  }
  return event->stopsPropagation();
}

void EventDispatcher::bubbleEvent(Event* event) {
  ChainLease lease;
  BubbleChain& chain = *lease.chain;
  // The whole chain is collected before any listener runs, so removing or moving an object during
  // the walk does not change the route.
  for (EventDispatcher* element = this; element != nullptr; element = element->bubbleParent())
    chain.push_back(ChainLink{element, element->weak_from_this().lock()});
  for (const ChainLink& link : chain)
    if (link.dispatcher->invokeEvent(event)) break;
}

std::string EventDispatcher::toString() const { return className(); }

std::size_t EventDispatcher::freeBubbleChains() { return bubbleChains().size(); }

}  // namespace lumen::events
