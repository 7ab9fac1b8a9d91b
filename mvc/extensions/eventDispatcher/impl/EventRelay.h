#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/IEventDispatcher.h"

namespace mvc::extensions::eventDispatcher::impl {

// Re-dispatches events of the given types from a source on a destination:
// the event object itself, not a copy.
class EventRelay {
 public:
  using TypeList = std::shared_ptr<std::vector<std::string>>;

  // Neither dispatcher is owned; the types list is kept as given.
  EventRelay(foundation::events::IEventDispatcher* source, foundation::events::IEventDispatcher* destination,
             TypeList types = nullptr);
  ~EventRelay();
  EventRelay(const EventRelay&) = delete;
  EventRelay& operator=(const EventRelay&) = delete;

  EventRelay& start();
  EventRelay& stop();
  void addType(const std::string& type);
  void removeType(const std::string& type);

  bool active() const { return _active; }

 private:
  void relayEvent(foundation::events::Event& event);
  foundation::events::EventListener listener();

  foundation::events::IEventDispatcher* _source;
  foundation::events::IEventDispatcher* _destination;
  TypeList _types;
  bool _active = false;
};

}  // namespace mvc::extensions::eventDispatcher::impl
