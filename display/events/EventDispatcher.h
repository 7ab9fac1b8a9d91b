#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "foundation/Value.h"

namespace lumen::events {

class Event;

using EventListener = foundation::Callback<void(Event*)>;

// Listeners per event type; a bubbling event sent to a display object walks
// the object and its ancestors. Removal replaces a type's list by a copy, so
// a running dispatch keeps walking the list it started with.
class EventDispatcher : public foundation::Object {
 public:
  EventDispatcher();
  ~EventDispatcher() override;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  virtual void addEventListener(const std::string& type, const EventListener& listener);
  virtual void removeEventListener(const std::string& type, const EventListener& listener);
  virtual void dispatchEvent(Event* event);
  virtual bool hasEventListener(const std::string& type) const;
  virtual void dispatchEventWith(const std::string& type, bool bubbles = false,
                                 foundation::Value data = foundation::Value());

  // Null type: every listener of every type.
  void removeEventListeners(const std::string* type = nullptr);
  void removeEventListeners(const std::string& type) { removeEventListeners(&type); }

  virtual std::string toString() const;

  // The next element of a bubble chain; only display objects have one.
  virtual EventDispatcher* bubbleParent() const { return nullptr; }
  // Whether a bubbling event sent here walks the parent chain.
  virtual bool isDisplayObject() const { return false; }

  // Pooled bubble-chain lists currently free (for tests).
  static std::size_t freeBubbleChains();

 protected:
  // Runs this dispatcher's listeners; true when propagation stops.
  bool invokeEvent(Event* event);
  void bubbleEvent(Event* event);

  using ListenerList = std::vector<EventListener>;
  // A list is shared with running dispatches; removal swaps in a copy.
  std::unique_ptr<std::unordered_map<std::string, std::shared_ptr<ListenerList>>> mEventListeners;
};

}  // namespace lumen::events
