#pragma once
#include <string>

#include "display/events/Event.h"

namespace rig::events {

// The common base of the armature events: never bubbles, and its data is the
// cancelable flag.
class RigEvent : public lumen::events::Event {
 public:
  explicit RigEvent(std::string type, bool cancelable = false)
      : lumen::events::Event(std::move(type), false, foundation::Value(cancelable)) {}
};

}  // namespace rig::events
