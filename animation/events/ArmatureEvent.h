/*
 * An event with one type string of its own, built with the cancelable flag fixed at false.
 */
#pragma once
#include <string>

#include "animation/events/RigEvent.h"

namespace rig::events {

class ArmatureEvent : public RigEvent {
 public:
  static constexpr const char* Z_ORDER_UPDATED = "zOrderUpdated";

  explicit ArmatureEvent(std::string type) : RigEvent(std::move(type), false) {}
};

}  // namespace rig::events
