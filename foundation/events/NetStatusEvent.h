#pragma once
#include "foundation/Value.h"
#include "foundation/events/Event.h"

namespace foundation::events {

// A network status report; `info` carries its "level" and "code".
class NetStatusEvent : public Event {
 public:
  explicit NetStatusEvent(std::string type);
  // Keeps the class and the info, so a relayed copy still carries its status.
  std::shared_ptr<Event> clone() const override;

  Value info;
};

}  // namespace foundation::events
